/* The ERP keeps no data of register B020: the query returns no row. */
SELECT /*PRG# 8819*/ 'B020' reg,
       CAST(NULL AS varchar) ind_oper,
       CAST(NULL AS varchar) ind_emit,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) cod_sit,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) chv_nfe,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cod_mun_serv,
       CAST(NULL AS varchar) vl_cont,
       CAST(NULL AS varchar) vl_mat_terc,
       CAST(NULL AS varchar) vl_sub,
       CAST(NULL AS varchar) vl_isnt_iss,
       CAST(NULL AS varchar) vl_ded_bc,
       CAST(NULL AS varchar) vl_bc_iss,
       CAST(NULL AS varchar) vl_bc_iss_rt,
       CAST(NULL AS varchar) vl_iss_rt,
       CAST(NULL AS varchar) vl_iss,
       CAST(NULL AS varchar) cod_inf_obs
  FROM dual
 WHERE false
