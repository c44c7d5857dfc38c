/* The ERP keeps no data of register D761: the query returns no row. */
SELECT /*PRG# 8819*/ 'D761' reg,
       CAST(NULL AS varchar) vl_fcp_op
  FROM dual
 WHERE false
