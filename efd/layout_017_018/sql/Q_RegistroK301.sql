/* FIXME: the rows of K301 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K301' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd
  FROM dual
 WHERE false
