/* FIXME: the rows of K215 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K215' reg,
       CAST(NULL AS varchar) cod_item_des,
       CAST(NULL AS varchar) qtd_des
  FROM dual
 WHERE false
