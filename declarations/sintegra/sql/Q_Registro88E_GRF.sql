/*PRG# 9224*/
-- Record 88, subtype E (GRF): the products of the GRF entry notes with their state codes.
SELECT '88' AS tipo, 'E' AS subtipo,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.cnpj_empresa), ''), 14, '88E', 'CNPJ_CPF', ' ', true) AS cnpj_cpf,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.inscricao_empresa), ''), 14, '88E', 'IE', ' ', true) AS ie,
       rpad(COALESCE(v.codigo_produto, ''), 14) AS codigo_produto,
       rpad(COALESCE(g.codigo_produto_grf, ''), 14) AS codigo_produto_sefaz,
       rpad('', 67) AS brancos
  FROM telva_fis.v_nota_entrada_icms v
  LEFT JOIN telva_fis.produto_sefaz_grf g ON g.codigo_material = v.codigo_material
 WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:codigo_empresa))
   AND v.registro_88_grf = 1 AND v.uf_empresa = 'SP'
   AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
 GROUP BY v.cnpj_empresa, v.inscricao_empresa, v.codigo_produto, g.codigo_produto_grf
 ORDER BY 3, 4, 5
