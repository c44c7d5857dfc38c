-- The EFD writers' staging tables of the state registrations (0015, 0150). They follow the
-- session routines, which give their rows' default session number.
--
-- Staging rows belong to one connection, as the scratch lists do: a table keyed by the
-- session number and a view of the connection's own rows under the name the writers use. The
-- rows go with their session (the foreign key), so no clean-up list needs them.

CALL telva.cria_lista_da_sessao('telva_nfe.temp_inscricao_estadual_0015', ARRAY[
  'uf_dest varchar(2)',
  'inscricao_estadual_dest varchar(20)']);

CALL telva.cria_lista_da_sessao('telva_nfe.temp_inscricao_estadual_0150', ARRAY[
  'inscricao_estadual_dest varchar(20)',
  'id_entidade_dest numeric(14)',
  'tipo_dest varchar(1)',
  'nome_dest varchar(100)',
  'codigo_pais_dest varchar(5)',
  'cnpj_dest varchar(14)',
  'cpf_dest varchar(11)',
  'codigo_municipio_dest varchar(7)',
  'suframa_dest varchar(9)',
  'logradouro_dest varchar(60)',
  'numero_dest varchar(10)',
  'bairro_dest varchar(60)',
  'codigo_cliente numeric(14)']);

-- The section of the EFD inconsistency report that names the participants whose CNPJ, CPF or
-- state registration does not fit register 0150 (key 17: CARACTER the field and its value,
-- NUMERO the entity); the run stages that field blank. Every layout's report query lists it.
CREATE OR REPLACE FUNCTION telva_fis.efd_secao_campos_0150()
RETURNS TABLE (relatorio varchar, coluna_codigo varchar, coluna_nome varchar, coluna_detalhe varchar,
               coluna_uf varchar, codigo varchar, nome varchar, rg_inscricao varchar, uf varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST('Participantes com Campo do Registro 0150 fora do Tamanho do Guia (campo em branco no arquivo)' AS varchar),
         CAST('Código' AS varchar), CAST('Nome' AS varchar), CAST('Campo' AS varchar), CAST('UF' AS varchar),
         CAST(e.codigo_entidade AS varchar), CAST(e.nome AS varchar), CAST(c.caracter AS varchar), CAST(e.uf AS varchar)
    FROM telva.clausula_in c
    JOIN telva_ven.entidade e ON e.id_entidade = c.numero
   WHERE c.chave = 17
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_secao_campos_0150() TO telva_user;
