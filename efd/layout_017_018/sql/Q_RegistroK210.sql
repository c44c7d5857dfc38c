/* The ERP keeps no data of register K210: the query returns no row. */
SELECT /*PRG# 8819*/ 'K210' reg,
       CAST(NULL AS varchar) dt_ini_os,
       CAST(NULL AS varchar) dt_fin_os,
       CAST(NULL AS varchar) cod_doc_os,
       CAST(NULL AS varchar) cod_item_ori,
       CAST(NULL AS varchar) qtd_ori
  FROM dual
 WHERE false
