/* The ERP keeps no data of register C370: the query returns no row. */
SELECT /*PRG# 8819*/ 'C370' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) vl_desc
  FROM dual
 WHERE false
