/* FIXME: the rows of D160 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D160' reg,
       CAST(NULL AS varchar) despacho,
       CAST(NULL AS varchar) cnpj_cpf_rem,
       CAST(NULL AS varchar) ie_rem,
       CAST(NULL AS varchar) cod_mun_ori,
       CAST(NULL AS varchar) cnpj_cpf_dest,
       CAST(NULL AS varchar) ie_dest,
       CAST(NULL AS varchar) cod_mun_dest
  FROM dual
 WHERE false
