/* The ERP keeps no data of register K280: the query returns no row. */
SELECT /*PRG# 8819*/ 'K280' reg,
       CAST(NULL AS varchar) dt_est,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cor_pos,
       CAST(NULL AS varchar) qtd_cor_neg,
       CAST(NULL AS varchar) ind_est,
       CAST(NULL AS varchar) cod_part
  FROM dual
 WHERE false
