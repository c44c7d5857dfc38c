/* FIXME: the rows of E500 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E500' reg,
       CAST(NULL AS varchar) ind_apur,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fin
  FROM dual
 WHERE false
