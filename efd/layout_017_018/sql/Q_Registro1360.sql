/* FIXME: the rows of 1360 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1360' reg,
       CAST(NULL AS varchar) num_lacre,
       CAST(NULL AS varchar) dt_aplicacao
  FROM dual
 WHERE false
