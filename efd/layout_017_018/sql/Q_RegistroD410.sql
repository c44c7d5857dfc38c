/* The ERP keeps no data of register D410: the query returns no row. */
SELECT /*PRG# 8819*/ 'D410' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_opr,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
