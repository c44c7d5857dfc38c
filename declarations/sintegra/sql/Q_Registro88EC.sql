/*PRG# 9220*/
-- Record 88, subtype EC (Mato Grosso do Sul): the accountant of the companies that have this one as a branch.
SELECT DISTINCT '88' AS campo01, 'EC' AS campo02,
       rpad(COALESCE(ce.contador_nome, ''), 39) AS campo03,
       lpad(COALESCE(NULLIF(ltrim(telva.so_numero(en.cpf_cnpj), '0'), ''), '0'), 11, '0') AS campo04,
       rpad(COALESCE(ce.contador_crc, ''), 10) AS campo05,
       lpad(COALESCE(NULLIF(ltrim(telva.so_numero(en.fone), '0'), ''), '0'), 11, '0') AS campo06,
       rpad(COALESCE(en.e_mail, ''), 50) AS campo07,
       '1' AS campo08
  FROM telva_fis.filial f
  JOIN telva_fis.configuracao_exercicio ce ON ce.codigo_empresa = f.codigo_empresa
  LEFT JOIN telva_ven.entidade en ON en.nome = ce.contador_nome
 WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA
   AND CAST(:DATA_FINAL AS timestamp) BETWEEN ce.data_inicio AND ce.data_final
