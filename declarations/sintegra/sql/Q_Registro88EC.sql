/*PRG# 9220*/
-- Record 88, subtype EC (Mato Grosso do Sul): the accountant of the companies that have this one as a branch.
SELECT DISTINCT '88' AS campo01, 'EC' AS campo02,
       rpad(COALESCE(ce.contador_nome, ''), 39) AS campo03,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(en.cpf_cnpj), '') AS numeric), 0), 11, '88EC', 'CPF') AS campo04,
       rpad(COALESCE(ce.contador_crc, ''), 10) AS campo05,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(en.fone), '') AS numeric), 0), 11, '88EC', 'FONE') AS campo06,
       rpad(COALESCE(en.e_mail, ''), 50) AS campo07,
       '1' AS campo08
  FROM telva_fis.filial f
  JOIN telva_fis.configuracao_exercicio ce ON ce.codigo_empresa = f.codigo_empresa
  LEFT JOIN telva_ven.entidade en ON en.nome = ce.contador_nome
 WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA
   AND CAST(:DATA_FINAL AS timestamp) BETWEEN ce.data_inicio AND ce.data_final
