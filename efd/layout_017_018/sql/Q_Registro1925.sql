/* FIXME: the rows of 1925 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1925' reg,
       CAST(NULL AS varchar) cod_inf_adic,
       CAST(NULL AS varchar) vl_inf_adic,
       CAST(NULL AS varchar) descr_compl_aj
  FROM dual
 WHERE false
