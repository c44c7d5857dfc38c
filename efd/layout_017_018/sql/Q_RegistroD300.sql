/* The ERP keeps no data of register D300: the query returns no row. */
SELECT /*PRG# 8819*/ 'D300' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_opr,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_seg,
       CAST(NULL AS varchar) vl_out,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_red_bc,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) cod_cta
  FROM dual
 WHERE false
