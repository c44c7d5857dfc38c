/*PRG 8524*/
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
SELECT '22' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(c.inscricao_estadual, 8) AS inscricao_estadual,
       rpad(COALESCE(c.bairro_escritorio_contabil, ''), 16) AS bairro_logradouro,
       rpad(COALESCE(c.num_escritorio_contabil, ''), 9) AS numero_logradouro,
       telva_fis.campo_numero_texto(telva.so_numero(COALESCE(c.fone_escritorio_contabil, '')), 16, '22', 'TELEFONE_CONTABILISTA', ' ', true) AS telefone_contabilista,
       telva_fis.campo_numero_texto(telva.so_numero(COALESCE(c.cep_escritorio_contabil, '')), 8, '22', 'CEP_CONTABILISTA', ' ', true) AS cep_contabilista,
       telva_fis.campo_numero_texto(CAST(COALESCE(c.codigo_gia, 0) AS text), 5, '22', 'ENDERECO_CONTABILISTA', ' ', true) AS endereco_contabilista,
       rpad(COALESCE(c.municipio, ''), 30) AS municipio_contabilista
  FROM cfg c CROSS JOIN mes
