/* The ERP keeps no data of register C810: the query returns no row. */
SELECT /*PRG# 8819*/ 'C810' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop
  FROM dual
 WHERE false
