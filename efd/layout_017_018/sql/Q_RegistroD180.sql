/* The ERP keeps no data of register D180: the query returns no row. */
SELECT /*PRG# 8819*/ 'D180' reg,
       CAST(NULL AS varchar) num_seq,
       CAST(NULL AS varchar) ind_emit,
       CAST(NULL AS varchar) cnpj_cpf_emit,
       CAST(NULL AS varchar) uf_emit,
       CAST(NULL AS varchar) ie_emit,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cnpj_cpf_tom,
       CAST(NULL AS varchar) uf_tom,
       CAST(NULL AS varchar) ie_tom,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc
  FROM dual
 WHERE false
