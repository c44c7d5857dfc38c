/* The ERP keeps no data of register C186: the query returns no row. */
SELECT /*PRG# 8819*/ 'C186' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) cod_mot_rest_compl,
       CAST(NULL AS varchar) quant_conv,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) cod_mod_entrada,
       CAST(NULL AS varchar) serie_entrada,
       CAST(NULL AS varchar) num_doc_entrada,
       CAST(NULL AS varchar) chv_dfe_entrada,
       CAST(NULL AS varchar) dt_doc_entrada,
       CAST(NULL AS varchar) num_item_entrada,
       CAST(NULL AS varchar) vl_unit_conv_entrada,
       CAST(NULL AS varchar) vl_unit_icms_op_conv_entrada,
       CAST(NULL AS varchar) vl_unit_bc_icms_st_conv_entrada,
       CAST(NULL AS varchar) vl_unit_icms_st_conv_entrada,
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_entrada
  FROM dual
 WHERE false
