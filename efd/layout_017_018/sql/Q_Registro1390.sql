/* FIXME: the rows of 1390 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1390' reg,
       CAST(NULL AS varchar) cod_prod
  FROM dual
 WHERE false
