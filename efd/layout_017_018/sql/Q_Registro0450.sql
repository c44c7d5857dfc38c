/* FIXME: the rows of 0450 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0450' reg,
       CAST(NULL AS varchar) cod_inf,
       CAST(NULL AS varchar) txt
  FROM dual
 WHERE false
