/* The ERP keeps no data of register K270: the query returns no row. */
SELECT /*PRG# 8819*/ 'K270' reg,
       CAST(NULL AS varchar) dt_ini_ap,
       CAST(NULL AS varchar) dt_fin_ap,
       CAST(NULL AS varchar) cod_op_os,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cor_pos,
       CAST(NULL AS varchar) qtd_cor_neg,
       CAST(NULL AS varchar) origem
  FROM dual
 WHERE false
