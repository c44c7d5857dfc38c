/* The ERP keeps no data of register C870: the query returns no row. */
SELECT /*PRG# 8819*/ 'C870' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop
  FROM dual
 WHERE false
