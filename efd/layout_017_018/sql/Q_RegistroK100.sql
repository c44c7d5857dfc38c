/* FIXME: the rows of K100 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K100' reg,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fin
  FROM dual
 WHERE false
