/* The ERP keeps no data of register D610: the query returns no row. */
SELECT /*PRG# 8819*/ 'D610' reg,
       CAST(NULL AS varchar) cod_class,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_bc_icms_uf,
       CAST(NULL AS varchar) vl_icms_uf,
       CAST(NULL AS varchar) vl_red_bc,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cod_cta
  FROM dual
 WHERE false
