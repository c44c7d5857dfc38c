/* The ERP keeps no data of register B500: the query returns no row. */
SELECT /*PRG# 8819*/ 'B500' reg,
       CAST(NULL AS varchar) vl_rec,
       CAST(NULL AS varchar) qtd_prof,
       CAST(NULL AS varchar) vl_or
  FROM dual
 WHERE false
