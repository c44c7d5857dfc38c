/* FIXME: the rows of K280 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K280' reg,
       CAST(NULL AS varchar) dt_est,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cor_pos,
       CAST(NULL AS varchar) qtd_cor_neg,
       CAST(NULL AS varchar) ind_est,
       CAST(NULL AS varchar) cod_part
  FROM dual
 WHERE false
