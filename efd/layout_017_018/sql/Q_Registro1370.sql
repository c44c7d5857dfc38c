/* The ERP keeps no data of register 1370: the query returns no row. */
SELECT /*PRG# 8819*/ '1370' reg,
       CAST(NULL AS varchar) num_bico,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) num_tanque
  FROM dual
 WHERE false
