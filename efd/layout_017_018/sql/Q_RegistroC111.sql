/* FIXME: the rows of C111 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C111' reg,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc
  FROM dual
 WHERE false
