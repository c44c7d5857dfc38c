/* The ERP keeps no data of register K215: the query returns no row. */
SELECT /*PRG# 8819*/ 'K215' reg,
       CAST(NULL AS varchar) cod_item_des,
       CAST(NULL AS varchar) qtd_des
  FROM dual
 WHERE false
