/* The ERP keeps no data of register C180: the query returns no row. */
SELECT /*PRG# 8819*/ 'C180' reg,
       CAST(NULL AS varchar) cod_resp_ret,
       CAST(NULL AS varchar) quant_conv,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_unit_conv,
       CAST(NULL AS varchar) vl_unit_icms_op_conv,
       CAST(NULL AS varchar) vl_unit_bc_icms_st_conv,
       CAST(NULL AS varchar) vl_unit_icms_st_conv,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv,
       CAST(NULL AS varchar) cod_da,
       CAST(NULL AS varchar) num_da
  FROM dual
 WHERE false
