/*PRG# 9225*/
-- Record 88, subtype T (GRF): the transport of the GRF entry notes.
SELECT '88' AS tipo, 'T' AS subtipo,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(fe.cpf_cnpj), ''), 14, '88T', 'CNPJ_CPF', ' ', true) AS cnpj_cpf,
       to_char(ne.data_livro, 'YYYYMMDD') AS data_recebimento,
       rpad(COALESCE(fe.uf, ''), 2) AS uf,
       CASE WHEN upper(COALESCE(ne.especie, '')) = 'NFE' THEN '55' ELSE '01' END AS modelo,
       telva_fis.campo_numero_texto(COALESCE(NULLIF(telva.so_numero(ne.serie), ''), '1'), 3, '88T', 'SERIE', ' ', true) AS serie,
       -- the number: the layout takes the last 6 characters of a longer one
       lpad(COALESCE(NULLIF(ltrim(right(CAST(ne.nota_entrada AS varchar), 6), '0'), ''), '0'), 6, '0') AS numero,
       'P' AS emitente,
       CASE WHEN ne.tipo_frete = 'C' THEN '1' ELSE '2' END AS cif_fob,
       CASE WHEN t.sequencial_transportadora IS NULL THEN '0000000000000 '
            ELSE telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(t.cgc), '') AS numeric), 0), 14, '88T', 'CNPJ_CPF') END AS cnpjcpf_frete,
       rpad(COALESCE(t.uf, ''), 2) AS uf_frete,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(t.inscricao_estadual), ''), 14, '88T', 'IE_FRETE', ' ', true) AS ie_frete,
       telva_fis.campo_digitos(COALESCE(mt.codigo_modalidade_transporte, 1), 1, '88T', 'MODAL') AS modal,
       CASE WHEN COALESCE(mt.utiliza_placa, 0) <> 1 THEN rpad('', 7)
            ELSE rpad(replace(COALESCE(CASE WHEN COALESCE(ne.placa_veiculo, '') <> '' AND ne.placa_veiculo <> COALESCE(t.placa_veiculo, '')
                                            THEN ne.placa_veiculo ELSE t.placa_veiculo END, ''), ' ', ''), 7) END AS placa_1,
       CASE WHEN COALESCE(mt.utiliza_placa, 0) <> 1 THEN '  '
            ELSE rpad(COALESCE(CASE WHEN COALESCE(ne.placa_veiculo, '') <> '' AND ne.placa_veiculo <> COALESCE(t.placa_veiculo, '')
                                    THEN ne.uf_placa ELSE t.uf_placa END, ''), 2) END AS uf_1,
       rpad('', 7) AS placa_2, '  ' AS uf_2, rpad('', 7) AS placa_3, '  ' AS uf_3,
       rpad('', 28) AS brancos
  FROM telva_mat.nota_entrada ne
  JOIN telva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
                                           AND cat.registro_88_grf = 1 AND cat.livro_fiscal = 1
  JOIN telva_fis.empresa e ON e.codigo_empresa = ne.codigo_empresa AND e.uf = 'SP'
  JOIN telva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
  JOIN telva_ven.entidade fe ON fe.id_entidade = f.id_entidade
  LEFT JOIN telva_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora
  LEFT JOIN telva_mat.modalidade_transporte mt
         ON mt.id_modalidade_transporte = COALESCE(ne.id_modalidade_transporte, 1)
 WHERE ne.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:codigo_empresa))
   AND COALESCE(ne.situacao, 'A') NOT IN ('C', 'R')
   AND ne.data_livro BETWEEN :data_inicial AND :data_final
 ORDER BY 3, 5, 6, 7, 8, 9
