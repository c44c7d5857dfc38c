/* The ERP keeps no data of register 1390: the query returns no row. */
SELECT /*PRG# 8819*/ '1390' reg,
       CAST(NULL AS varchar) cod_prod
  FROM dual
 WHERE false
