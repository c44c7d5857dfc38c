/* FIXME: the rows of 0460 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0460' reg,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) txt
  FROM dual
 WHERE false
