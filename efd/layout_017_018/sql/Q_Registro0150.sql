/* FIXME: the rows of 0150 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0150' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) nome,
       CAST(NULL AS varchar) cod_pais,
       CAST(NULL AS varchar) cnpj,
       CAST(NULL AS varchar) cpf,
       CAST(NULL AS varchar) ie,
       CAST(NULL AS varchar) cod_mun,
       CAST(NULL AS varchar) suframa,
       CAST(NULL AS varchar) "end",
       CAST(NULL AS varchar) num,
       CAST(NULL AS varchar) compl,
       CAST(NULL AS varchar) bairro
  FROM dual
 WHERE false
