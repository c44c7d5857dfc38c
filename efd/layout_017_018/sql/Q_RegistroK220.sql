/* FIXME: the rows of K220 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K220' reg,
       CAST(NULL AS varchar) dt_mov,
       CAST(NULL AS varchar) cod_item_ori,
       CAST(NULL AS varchar) cod_item_dest,
       CAST(NULL AS varchar) qtd_ori,
       CAST(NULL AS varchar) qtd_dest
  FROM dual
 WHERE false
