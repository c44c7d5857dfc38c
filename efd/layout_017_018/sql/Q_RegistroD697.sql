/* The ERP keeps no data of register D697: the query returns no row. */
SELECT /*PRG# 8819*/ 'D697' reg,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
