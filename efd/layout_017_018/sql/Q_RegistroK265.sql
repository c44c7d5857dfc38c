/* FIXME: the rows of K265 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K265' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cons,
       CAST(NULL AS varchar) qtd_ret
  FROM dual
 WHERE false
