/* FIXME: the rows of C400 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ CAST(NULL AS numeric) sequencial_nota_saida
  FROM dual
 WHERE false
