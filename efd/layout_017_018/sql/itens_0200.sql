-- The items 0200 lists, one row per item code: of the documents of the period as their item
-- registers write them, of the inventory and block K passes (materials in key 6, products in key
-- 10), of the exports of 1105 and of C197 and D197; each with its material, the NCM, unit and
-- text of its documents, its product and its inventory unit (the material's, else the
-- document's, else the product's). 0200 writes them; 0190 lists their units and conversions.
SELECT u.cod_item, u.codigo_material, u.ncm_documento, u.unid_documento, u.descricao_documento,
       p.codigo_produto, COALESCE(m.unidade_medida, u.unid_documento, p.unidade_medida) unid_inv
  FROM (SELECT i.cod_item, max(i.codigo_material) codigo_material, max(i.ncm_documento) ncm_documento,
               max(i.unid_documento) unid_documento, max(i.descricao_documento) descricao_documento
          FROM (-- the code each item register of the documents writes (C170, C470, C510, D110, D510,
                -- as the run staged it: none for an item no register writes)
                SELECT DISTINCT NULLIF(d.cod_item_registro, '') cod_item, d.codigo_material,
                       NULLIF(regexp_replace(COALESCE(d.ncm, ''), '[^0-9]', '', 'g'), '') ncm_documento,
                       NULLIF(trim(d.unidade_medida), '') unid_documento, d.descricao descricao_documento
                  FROM telva_nfe.temp_efd_itens_bloco0 d
                 WHERE NULLIF(d.cod_item_registro, '') IS NOT NULL
                UNION
                SELECT telva_fis.efd_codigo_item(CAST(k.numero AS numeric), NULL), CAST(k.numero AS numeric), NULL, NULL, NULL
                  FROM telva.clausula_in k WHERE k.chave = 6 AND k.numero IS NOT NULL
                UNION
                SELECT trim(k.caracter), p.codigo_material, NULL, NULL, NULL
                  FROM telva.clausula_in k
                  LEFT JOIN telva_ven.produto p ON p.codigo_produto = trim(k.caracter)
                 WHERE k.chave = 10 AND NULLIF(trim(k.caracter), '') IS NOT NULL
                UNION
                -- The items of the exports of register 1105.
                SELECT telva_fis.efd_codigo_item(x.codigo_material, x.codigo_produto), x.codigo_material, NULL, NULL, NULL
                  FROM telva_fis.efd_exportacoes_1100(:codigo_empresa, :data_inicial, :data_final, :id_apuracao_icms) x
                UNION
                -- The items C197 and D197 name: rate differential of entries and Fundersul of exits of C100
                -- invoices and D100 documents with a book observation.
                SELECT telva_fis.efd_codigo_item(v.codigo_material, v.codigo_produto), v.codigo_material,
                       NULLIF(regexp_replace(COALESCE(v.ncm, ''), '[^0-9]', '', 'g'), ''), NULLIF(trim(v.unidade_medida), ''),
                       v.descricao
                  FROM telva_nfe.v_item_nota_fiscal v
                  JOIN telva_fis.empresa emp ON emp.codigo_empresa = v.codigo_empresa
                  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = v.categoria
                 WHERE v.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
                   AND v.registro_efd IN ('C100', 'D100')
                   AND EXISTS (SELECT 1 FROM telva_fis.observacao_livro o
                                WHERE o.id_nota_fiscal = v.id_nota_fiscal AND o.descricao IS NOT NULL)
                   AND ((v.tipo_documento = 0
                         AND CASE v.registro_efd WHEN 'C100' THEN emp.gerar_registro_c197 ELSE emp.gerar_registro_d197 END = 1
                         AND v.cod_sit NOT IN ('02', '03', '04', '05')
                         AND v.diferencial_aliquota_icms > 0
                         AND COALESCE(NULLIF(v.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, '')) IS NOT NULL
                         AND v.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
                         AND v.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
                        OR (v.tipo_documento = 1 AND v.valor_fundersul > 0 AND v.data_emissao >= TIMESTAMP '2019-03-01'
                            AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                            AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))) i
         GROUP BY i.cod_item) u
  LEFT JOIN telva_mat.material m ON m.codigo_material = u.codigo_material
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = COALESCE(CASE WHEN m.tipo_material = 'P' THEN m.codigo_produto END,
                                                               CASE WHEN u.cod_item !~ '^M[0-9]+$' THEN u.cod_item END)
