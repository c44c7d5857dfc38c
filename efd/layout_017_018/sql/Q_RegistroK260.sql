/* FIXME: the rows of K260 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K260' reg,
       CAST(NULL AS varchar) cod_op_os,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) dt_saida,
       CAST(NULL AS varchar) qtd_saida,
       CAST(NULL AS varchar) dt_ret,
       CAST(NULL AS varchar) qtd_ret
  FROM dual
 WHERE false
