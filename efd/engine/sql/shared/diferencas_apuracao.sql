-- The section of the fields of E110, E210, E310 and E520 that the file writes as the stored
-- settlement holds them and that the documents and adjustment entries of the period compute
-- otherwise, as the run noted them (key 18: register, state, field, stored, computed): the
-- settlement is to be computed again before the file is sent.
        SELECT 'Apuração Gravada Diferente dos Documentos' AS relatorio, 'Registro' AS coluna_codigo,
               'Campo' AS coluna_nome, 'Na Apuração' AS coluna_detalhe, 'Calculado' AS coluna_uf,
               CAST(trim(split_part(c.caracter, '|', 1) || ' ' || split_part(c.caracter, '|', 2)) AS varchar) AS codigo,
               CAST(split_part(c.caracter, '|', 3) AS varchar) AS nome,
               CAST(split_part(c.caracter, '|', 4) AS varchar) AS rg_inscricao,
               CAST(split_part(c.caracter, '|', 5) AS varchar) AS uf
          FROM telva.clausula_in c
         WHERE c.chave = 18
