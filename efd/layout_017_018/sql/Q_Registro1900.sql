/* FIXME: the rows of 1900 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1900' reg,
       CAST(NULL AS varchar) ind_apur_icms,
       CAST(NULL AS varchar) descr_compl_out_apur
  FROM dual
 WHERE false
