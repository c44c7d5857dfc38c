/* The ERP keeps no data of register D400: the query returns no row. */
SELECT /*PRG# 8819*/ 'D400' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) cod_sit,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cod_cta
  FROM dual
 WHERE false
