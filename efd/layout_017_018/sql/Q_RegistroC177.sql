/* The ERP keeps no data of register C177: the query returns no row. */
SELECT /*PRG# 8819*/ 'C177' reg,
       CAST(NULL AS varchar) cod_inf_item
  FROM dual
 WHERE false
