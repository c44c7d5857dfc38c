/* The ERP keeps no data of register B030: the query returns no row. */
SELECT /*PRG# 8819*/ 'B030' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) qtd_canc,
       CAST(NULL AS varchar) vl_cont,
       CAST(NULL AS varchar) vl_isnt_iss,
       CAST(NULL AS varchar) vl_bc_iss,
       CAST(NULL AS varchar) vl_iss,
       CAST(NULL AS varchar) cod_inf_obs
  FROM dual
 WHERE false
