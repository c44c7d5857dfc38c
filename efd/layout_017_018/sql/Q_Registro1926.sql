/* FIXME: the rows of 1926 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1926' reg,
       CAST(NULL AS varchar) cod_or,
       CAST(NULL AS varchar) vl_or,
       CAST(NULL AS varchar) dt_vcto,
       CAST(NULL AS varchar) cod_rec,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) txt_compl,
       CAST(NULL AS varchar) mes_ref
  FROM dual
 WHERE false
