/* The staged participants, one line each, ordered by participant. */
SELECT DISTINCT /*PRG# 8819*/ '0150' reg,
       CAST(t.id_entidade_dest AS varchar) cod_part,
       t.nome_dest nome,
       t.codigo_pais_dest cod_pais,
       COALESCE(t.cnpj_dest, '') cnpj,
       COALESCE(t.cpf_dest, '') cpf,
       COALESCE(t.inscricao_estadual_dest, '') ie,
       COALESCE(t.codigo_municipio_dest, '') cod_mun,
       COALESCE(t.suframa_dest, '') suframa,
       COALESCE(t.logradouro_dest, '') "end",
       COALESCE(t.numero_dest, '') num,
       '' compl,
       COALESCE(t.bairro_dest, '') bairro,
       t.tipo_dest tipo,
       t.codigo_cliente,
       t.id_entidade_dest
  FROM telva_nfe.temp_inscricao_estadual_0150 t
 ORDER BY t.id_entidade_dest
