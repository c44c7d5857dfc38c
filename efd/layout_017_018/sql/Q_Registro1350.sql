/* The ERP keeps no data of register 1350: the query returns no row. */
SELECT /*PRG# 8819*/ '1350' reg,
       CAST(NULL AS varchar) serie,
       CAST(NULL AS varchar) fabricante,
       CAST(NULL AS varchar) modelo,
       CAST(NULL AS varchar) tipo_medicao
  FROM dual
 WHERE false
