/* FIXME: the rows of C174 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C174' reg,
       CAST(NULL AS varchar) ind_arm,
       CAST(NULL AS varchar) num_arm,
       CAST(NULL AS varchar) descr_compl
  FROM dual
 WHERE false
