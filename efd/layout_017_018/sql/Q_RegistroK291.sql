/* FIXME: the rows of K291 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K291' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd
  FROM dual
 WHERE false
