/* The ERP keeps no data of register D600: the query returns no row. */
SELECT /*PRG# 8819*/ 'D600' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) cod_mun,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) cod_cons,
       CAST(NULL AS varchar) qtd_cons,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_serv_nt,
       CAST(NULL AS varchar) vl_terc,
       CAST(NULL AS varchar) vl_da,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins
  FROM dual
 WHERE false
