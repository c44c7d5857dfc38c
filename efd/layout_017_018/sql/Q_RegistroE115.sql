/* FIXME: the rows of E115 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E115' reg,
       CAST(NULL AS varchar) cod_inf_adic,
       CAST(NULL AS varchar) vl_inf_adic,
       CAST(NULL AS varchar) descr_compl_aj
  FROM dual
 WHERE false
