INSERT /*PRG# 8819*/ INTO telva_nfe.temp_inscricao_estadual_0150
  (inscricao_estadual_dest, id_entidade_dest, tipo_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
   codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente)
VALUES (CAST(:inscricao_estadual_dest AS varchar), CAST(:id_entidade_dest AS numeric), CAST(:tipo_dest AS varchar),
        substr(CAST(:nome_dest AS varchar), 1, 60), CAST(:codigo_pais_dest AS varchar), CAST(:cnpj_dest AS varchar),
        CAST(:cpf_dest AS varchar), CAST(:codigo_municipio_dest AS varchar), CAST(:suframa_dest AS varchar),
        substr(CAST(:logradouro_dest AS varchar), 1, 60), substr(CAST(:numero_dest AS varchar), 1, 10),
        substr(CAST(:bairro_dest AS varchar), 1, 60), CAST(:codigo_cliente AS numeric))
