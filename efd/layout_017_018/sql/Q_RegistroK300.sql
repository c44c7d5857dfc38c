/* FIXME: the rows of K300 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K300' reg,
       CAST(NULL AS varchar) dt_prod
  FROM dual
 WHERE false
