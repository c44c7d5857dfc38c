/*PRG# 9215*/
-- Record 86: the items of the exported notes whose number stands in the run scratch list 3.
SELECT '86' AS campo01,
       -- the register: the layout takes its first 12 digits
       lpad(left(COALESCE(NULLIF(telva.so_numero(i.numero_re), ''), '0'), 12), 12, '0') AS campo02,
       COALESCE(to_char(i.data_aprovacao_documento, 'YYYYMMDD'), rpad('', 8)) AS campo03,
       telva_fis.sintegra_cnpj(v.cnpj_empresa, v.uf_empresa, '86', 'CAMPO04') AS campo04,
       telva_fis.sintegra_ie(telva.so_numero(v.inscricao_empresa), v.uf_empresa, v.tipo_pessoa_empresa) AS campo05,
       rpad(COALESCE(v.uf_empresa, ''), 2) AS campo06,
       telva_fis.sintegra_numero(CAST(COALESCE(v.documento, 0) AS varchar)) AS campo07,
       COALESCE(to_char(v.data_emissao, 'YYYYMMDD'), rpad('', 8)) AS campo08,
       telva_fis.campo_numero_texto(COALESCE(v.modelo, ''), 2, '86', 'CAMPO09') AS campo09,
       rpad(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), 3) AS campo10,
       rpad(COALESCE(v.codigo_produto, ''), 14) AS campo11,
       telva_fis.sintegra_implicito(COALESCE(v.quantidade, 0), 8, 3, '86', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(COALESCE(v.valor_unitario, 0), 9, 3, '86', 'CAMPO13') AS campo13,
       telva_fis.sintegra_implicito(COALESCE(v.total_item, 0), 10, 2, '86', 'CAMPO14') AS campo14,
       '1' AS campo15,
       rpad('', 5) AS campo16
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_mat.nota_saida ns ON ns.sequencial_nota_saida = v.sequencial_nota_saida
  JOIN telva_ven.container c ON c.sequencial_pedido = ns.sequencial_pedido
  JOIN telva_ven.invoice i ON i.id_invoice = c.id_invoice
  LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = o.pais_destino
 WHERE :SAIDA = 'S' AND :REGISTRO_88_GRF = 1 AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
   AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))
   AND v.registro_86 = 1
   AND telva_fis.sintegra_numero(CAST(v.documento AS varchar)) IN (SELECT caracter FROM telva.clausula_in WHERE chave = 3)
 ORDER BY 1, i.data_aprovacao_documento, i.numero_re, v.data_emissao, v.documento
