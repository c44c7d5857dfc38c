/* The ERP keeps no data of register H030: the query returns no row. */
SELECT /*PRG# 8819*/ 'H030' reg,
       CAST(NULL AS varchar) vl_icms_op,
       CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st,
       CAST(NULL AS varchar) vl_fcp
  FROM dual
 WHERE false
