/* FIXME: the rows of C460 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C460' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) cod_sit,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cpf_cnpj,
       CAST(NULL AS varchar) nom_adq
  FROM dual
 WHERE false
