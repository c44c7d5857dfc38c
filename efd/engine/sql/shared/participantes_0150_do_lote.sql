-- The batch of participants to stage, one element of each array parameter per participant, as p,
-- in their order.
  FROM unnest(CAST(:inscricao_estadual_dest AS varchar[]), CAST(:id_entidade_dest AS numeric[]),
              CAST(:tipo_dest AS varchar[]), CAST(:nome_dest AS varchar[]), CAST(:codigo_pais_dest AS varchar[]),
              CAST(:cnpj_dest AS varchar[]), CAST(:cpf_dest AS varchar[]), CAST(:codigo_municipio_dest AS varchar[]),
              CAST(:suframa_dest AS varchar[]), CAST(:logradouro_dest AS varchar[]), CAST(:numero_dest AS varchar[]),
              CAST(:bairro_dest AS varchar[]), CAST(:codigo_cliente AS numeric[]))
       WITH ORDINALITY p(inscricao, entidade, tipo, nome, pais, cnpj, cpf, municipio, suframa, logradouro, numero,
                         bairro, cliente, ordem)
 ORDER BY p.ordem
