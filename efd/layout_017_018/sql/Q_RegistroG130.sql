/* FIXME: the rows of G130 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'G130' reg,
       CAST(NULL AS varchar) ind_emit,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) serie,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) chv_nfe_cte,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) num_da
  FROM dual
 WHERE false
