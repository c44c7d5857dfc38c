/* FIXME: the rows of E112 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E112' reg,
       CAST(NULL AS varchar) num_da,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
