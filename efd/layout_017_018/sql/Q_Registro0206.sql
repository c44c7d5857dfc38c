/* FIXME: the rows of 0206 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0206' reg,
       CAST(NULL AS varchar) cod_comb
  FROM dual
 WHERE false
