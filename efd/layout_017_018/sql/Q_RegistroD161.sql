/* The ERP keeps no data of register D161: the query returns no row. */
SELECT /*PRG# 8819*/ 'D161' reg,
       CAST(NULL AS varchar) ind_carga,
       CAST(NULL AS varchar) cnpj_cpf_col,
       CAST(NULL AS varchar) ie_col,
       CAST(NULL AS varchar) cod_mun_col,
       CAST(NULL AS varchar) cnpj_cpf_entg,
       CAST(NULL AS varchar) ie_entg,
       CAST(NULL AS varchar) cod_mun_entg
  FROM dual
 WHERE false
