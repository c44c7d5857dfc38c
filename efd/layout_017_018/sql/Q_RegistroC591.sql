/* The ERP keeps no data of register C591: the query returns no row. */
SELECT /*PRG# 8819*/ 'C591' reg,
       CAST(NULL AS varchar) vl_fcp_op,
       CAST(NULL AS varchar) vl_fcp_st
  FROM dual
 WHERE false
