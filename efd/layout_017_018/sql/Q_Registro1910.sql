/* The ERP keeps no data of register 1910: the query returns no row. */
SELECT /*PRG# 8819*/ '1910' reg,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fin
  FROM dual
 WHERE false
