/* The ERP keeps no data of register 1250: the query returns no row. */
SELECT /*PRG# 8819*/ '1250' reg,
       CAST(NULL AS varchar) vl_credito_icms_op,
       CAST(NULL AS varchar) vl_icms_st_rest,
       CAST(NULL AS varchar) vl_fcp_st_rest,
       CAST(NULL AS varchar) vl_icms_st_compl,
       CAST(NULL AS varchar) vl_fcp_st_compl
  FROM dual
 WHERE false
