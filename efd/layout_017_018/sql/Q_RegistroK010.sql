/* FIXME: the rows of K010 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K010' reg,
       CAST(NULL AS varchar) ind_tp_leiaute
  FROM dual
 WHERE false
