/* The ERP keeps no data of register B350: the query returns no row. */
SELECT /*PRG# 8819*/ 'B350' reg,
       CAST(NULL AS varchar) cod_ctd,
       CAST(NULL AS varchar) cta_iss,
       CAST(NULL AS varchar) cta_cosif,
       CAST(NULL AS varchar) qtd_ocor,
       CAST(NULL AS varchar) cod_serv,
       CAST(NULL AS varchar) vl_cont,
       CAST(NULL AS varchar) vl_bc_iss,
       CAST(NULL AS varchar) aliq_iss,
       CAST(NULL AS varchar) vl_iss,
       CAST(NULL AS varchar) cod_inf_obs
  FROM dual
 WHERE false
