/*PRG# 8819*/
SELECT '0000' AS reg, 'PRODCRED' AS prodcred, '01' AS cod_ver,
       lpad(CAST(:codigo_finalidade AS text), 2, '0') AS cod_fin, to_char(a.data_inicial, 'MMYYYY') AS periodo,
       substr(e.razao_social, 1, 100) AS nome_produtor,
       CASE WHEN e.tipo_pessoa = 'J' THEN trim(translate(e.cgc, '.-/', '')) ELSE ' ' END AS cnpj,
       COALESCE(NULLIF(trim(translate(COALESCE(e.inscricao_estadual, ''), '.-/', '')), ''), ' ') AS ie
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  JOIN telva_fin.cep c ON c.cep = e.cep
  JOIN telva_fin.cidade ci ON ci.id_cidade = c.id_cidade
 WHERE a.id_apuracao_icms = :id_apuracao_icms
