/* FIXME: the rows of E111 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E111' reg,
       CAST(NULL AS varchar) cod_aj_apur,
       CAST(NULL AS varchar) descr_compl_aj,
       CAST(NULL AS varchar) vl_aj_apur
  FROM dual
 WHERE false
