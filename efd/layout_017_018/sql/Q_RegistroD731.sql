/* The ERP keeps no data of register D731: the query returns no row. */
SELECT /*PRG# 8819*/ 'D731' reg,
       CAST(NULL AS varchar) vl_fcp_op
  FROM dual
 WHERE false
