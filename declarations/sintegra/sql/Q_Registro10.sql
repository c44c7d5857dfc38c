/*PRG# 9201*/
-- Record 10: the head office of the company scope.
SELECT '10' AS campo01,
       telva_fis.campo_numero_texto(translate(COALESCE(e.cgc, ''), './-', ''), 14, '10', 'CAMPO02', ' ', true) AS campo02,
       CASE WHEN COALESCE(ie.texto, '') = '' THEN rpad('', 14)
            WHEN ie.texto ~ '^[0-9]+$' THEN
                 CASE WHEN e.uf = 'RO' THEN lpad(COALESCE(NULLIF(ltrim(left(ie.texto, 14), '0'), ''), '0'), 14, '0')
                      ELSE rpad(COALESCE(NULLIF(ltrim(left(ie.texto, 14), '0'), ''), '0'), 14) END
            -- "ISENTO" and registrations with letters are written as they stand; the layout
            -- takes the first 14 characters of a longer one
            ELSE rpad(left(ie.texto, 14), 14) END AS campo03,
       rpad(COALESCE(e.razao_social, ''), 35) AS campo04,
       rpad(COALESCE(c.nome, ''), 30) AS campo05,
       rpad(COALESCE(e.uf, ''), 2) AS campo06,
       -- the layout cuts a longer fax to its first 10 characters
       CASE WHEN COALESCE(translate(e.fax, '()- ', ''), '') = '' THEN '0000000000'
            ELSE rpad(translate(e.fax, '()- ', ''), 10, '0') END AS campo07,
       to_char(CAST(:DATA_INICIAL AS timestamp), 'YYYYMMDD') AS campo08,
       to_char(CAST(:DATA_FINAL AS timestamp), 'YYYYMMDD') AS campo09,
       '3' AS campo10,
       CAST(:IDENT_NATUREZA AS varchar) AS campo11,
       CASE WHEN :FINALIDADE = 1 THEN '1' ELSE '2' END AS campo12
  FROM telva_fis.empresa e
  CROSS JOIN LATERAL (SELECT btrim(replace(replace(COALESCE(e.inscricao_estadual, ''), '.', ''), '-', '')) AS texto) ie
  LEFT JOIN telva_fin.cep cp ON cp.cep = replace(e.cep, '-', '')
  LEFT JOIN telva_fin.cidade c ON c.id_cidade = cp.id_cidade
 WHERE e.codigo_empresa = telva_fis.empresa_matriz_declaracao(:CODIGO_EMPRESA)
