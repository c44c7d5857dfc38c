/* The ERP keeps no data of register C181: the query returns no row. */
SELECT /*PRG# 8819*/ 'C181' reg,
       CAST(NULL AS varchar) cod_mot_rest_compl,
       CAST(NULL AS varchar) quant_conv,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) cod_mod_saida,
       CAST(NULL AS varchar) serie_saida,
       CAST(NULL AS varchar) ecf_fab_saida,
       CAST(NULL AS varchar) num_doc_saida,
       CAST(NULL AS varchar) chv_dfe_saida,
       CAST(NULL AS varchar) dt_doc_saida,
       CAST(NULL AS varchar) num_item_saida,
       CAST(NULL AS varchar) vl_unit_conv_saida,
       CAST(NULL AS varchar) vl_unit_icms_op_estoque_conv_saida,
       CAST(NULL AS varchar) vl_unit_icms_st_estoque_conv_saida,
       CAST(NULL AS varchar) vl_unit_fcp_icms_st_estoque_conv_saida,
       CAST(NULL AS varchar) vl_unit_icms_na_operacao_conv_saida,
       CAST(NULL AS varchar) vl_unit_icms_op_conv_saida,
       CAST(NULL AS varchar) vl_unit_icms_st_conv_rest,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_rest,
       CAST(NULL AS varchar) vl_unit_icms_st_conv_compl,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_compl
  FROM dual
 WHERE false
