/* The ERP keeps no data of register C480: the query returns no row. */
SELECT /*PRG# 8819*/ 'C480' reg,
       CAST(NULL AS varchar) cod_mot_rest_compl,
       CAST(NULL AS varchar) quant_conv,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_unit_conv,
       CAST(NULL AS varchar) vl_unit_icms_na_operacao_conv,
       CAST(NULL AS varchar) vl_unit_icms_op_conv,
       CAST(NULL AS varchar) vl_unit_icms_op_estoque_conv,
       CAST(NULL AS varchar) vl_unit_icms_st_estoque_conv,
       CAST(NULL AS varchar) vl_unit_fcp_icms_st_estoque_conv,
       CAST(NULL AS varchar) vl_unit_icms_st_conv_rest,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_rest,
       CAST(NULL AS varchar) vl_unit_icms_st_conv_compl,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_compl,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop
  FROM dual
 WHERE false
