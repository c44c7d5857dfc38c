-- The month and the accountant's data of the fiscal year that holds it, from the head office
-- of the declaring company (itself when it is no branch), opening the WITH list.
WITH mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    lpad(CAST(:mes AS text), 2, '0') AS mm, lpad(CAST(:ano AS text), 4, '0') AS aaaa),
     matriz AS (SELECT COALESCE((SELECT f.codigo_empresa FROM telva_fis.filial f
                                  WHERE f.codigo_empresa_filial = :codigo_empresa AND COALESCE(f.coligada, 0) = 0
                                  ORDER BY f.codigo_empresa LIMIT 1), :codigo_empresa) AS codigo_empresa),
     cfg AS (SELECT c.*, e.inscricao_estadual, ci.uf AS uf_escritorio, ci.codigo_gia, ci.nome AS municipio
               FROM matriz m
               JOIN telva_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
               JOIN telva_fis.configuracao_exercicio c ON c.codigo_empresa = m.codigo_empresa
               CROSS JOIN mes
               LEFT JOIN telva_fin.cep cp ON cp.cep = c.cep_escritorio_contabil
               LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = cp.id_cidade
              WHERE c.data_inicio <= mes.primeiro
                AND mes.primeiro <= date_trunc('month', c.data_final) + interval '1 month - 1 day'
              ORDER BY c.data_inicio DESC, c.id_configuracao_exercicio DESC
              LIMIT 1)
