/* The staged participants, one line each, ordered by participant. */
SELECT DISTINCT /*PRG# 8819*/ '0150' reg,
       CAST(t.id_entidade_dest AS varchar) cod_part,
       t.nome_dest nome,
       t.codigo_pais_dest cod_pais,
       t.cnpj_dest cnpj,
       t.cpf_dest cpf,
       t.inscricao_estadual_dest ie,
       t.codigo_municipio_dest cod_mun,
       t.suframa_dest suframa,
       t.logradouro_dest "END",
       t.numero_dest num,
       CAST(NULL AS varchar) compl,
       t.bairro_dest bairro,
       t.id_entidade_dest
  FROM telva_nfe.temp_inscricao_estadual_0150 t
 ORDER BY t.id_entidade_dest
