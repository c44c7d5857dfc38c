/* FIXME: the rows of E200 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E200' reg,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fin
  FROM dual
 WHERE false
