/* The ERP keeps no data of register C425: the query returns no row. */
SELECT /*PRG# 8819*/ 'C425' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins
  FROM dual
 WHERE false
