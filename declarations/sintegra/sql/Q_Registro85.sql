/*PRG# 9214*/
-- Record 85: exports, one line per declaration, register, bill of lading and exit note.
SELECT '85' AS campo01,
       -- declaration, register and country: the layout takes their first 11, 12 and 4 digits
       lpad(left(COALESCE(NULLIF(telva.so_numero(x.numero_sd), ''), '0'), 11), 11, '0') AS campo02,
       COALESCE(to_char(x.data_sd, 'YYYYMMDD'), rpad('', 8)) AS campo03,
       '1' AS campo04,
       lpad(left(COALESCE(NULLIF(telva.so_numero(x.numero_re), ''), '0'), 12), 12, '0') AS campo05,
       COALESCE(to_char(x.data_aprovacao_documento, 'YYYYMMDD'), rpad('', 8)) AS campo06,
       rpad(COALESCE(x.numero_bl, ''), 16) AS campo07,
       COALESCE(to_char(x.data_bl, 'YYYYMMDD'), rpad('', 8)) AS campo08,
       '99' AS campo09,
       lpad(left(COALESCE(NULLIF(telva.so_numero(x.codigo_bacen), ''), '0'), 4), 4, '0') AS campo10,
       '00000000' AS campo11,
       COALESCE(to_char(x.data_averbacao_sd, 'YYYYMMDD'), rpad('', 8)) AS campo12,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo13,
       to_char(x.data_emissao, 'YYYYMMDD') AS campo14,
       telva_fis.campo_numero_texto(COALESCE(x.modelo, ''), 2, '85', 'CAMPO15') AS campo15,
       rpad(x.serie, 3) AS campo16,
       rpad('', 19) AS campo17
  FROM (SELECT DISTINCT i.numero_sd, i.data_sd, i.numero_re, i.data_aprovacao_documento, i.numero_bl, i.data_bl,
               i.data_averbacao_sd, pa.codigo_bacen, v.documento, v.data_emissao,
               COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1') AS serie, v.modelo
          FROM telva_fis.v_nota_saida_icms v
  JOIN telva_mat.nota_saida ns ON ns.sequencial_nota_saida = v.sequencial_nota_saida
  JOIN telva_ven.container c ON c.sequencial_pedido = ns.sequencial_pedido
  JOIN telva_ven.invoice i ON i.id_invoice = c.id_invoice
  LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = o.pais_destino
 WHERE :SAIDA = 'S' AND :REGISTRO_88_GRF = 1 AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
   AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))
           AND v.registro_85 = 1) x
 ORDER BY 1, x.data_sd, x.numero_sd, x.data_emissao
