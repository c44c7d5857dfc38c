/* The ERP keeps no data of register H020: the query returns no row. */
SELECT /*PRG# 8819*/ 'H020' reg,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
