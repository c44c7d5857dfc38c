/* The ERP keeps no data of register D360: the query returns no row. */
SELECT /*PRG# 8819*/ 'D360' reg,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins
  FROM dual
 WHERE false
