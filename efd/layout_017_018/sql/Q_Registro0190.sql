/* The units the file refers to: of the items written as item registers of the documents of the
   period (entries of C100, C400, C500 and D500, exits of C100, C400, C500, D100 and D500;
   the unit of the document, else of the product, else of the material), the own unit of the material
   where the unit of the document differs, and the units of key 11 (the inventory, block K and
   1110 passes); also every unit 0200 and 0220 write: the inventory unit of each item (the
   material's, else the document's, else the product's) and the units of the documents in which a
   material occurs. Each with its description (the code itself for a unit the table lacks),
   ordered by unit. */
-- The document items as the run staged them that an item register writes: their distinct
-- routes, materials and units.
WITH itens AS (
  SELECT DISTINCT d.tipo_documento, d.registro_efd, d.geraregistroitem, d.codigo_material, d.unidade_medida
    FROM telva_nfe.temp_efd_itens_bloco0 d
   WHERE d.cod_item_registro IS NOT NULL
),
unidades AS (
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM itens d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE d.geraregistroitem = 1
     AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500'))
          OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')))
  UNION
  -- The units of the services of the transport documents taken (entries of D100), which 0200 lists.
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida)
    FROM itens d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE d.tipo_documento = 0 AND d.registro_efd = 'D100'
  UNION
  SELECT m.unidade_medida
    FROM itens d
    JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
   WHERE d.geraregistroitem = 1 AND m.unidade_medida <> COALESCE(NULLIF(trim(d.unidade_medida), ''), m.unidade_medida)
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11 AND NULLIF(trim(k.caracter), '') IS NOT NULL
  UNION
  -- the units of the documents of any route (0220 converts them) and the inventory units of
  -- the items of 0200: of the documents, of the inventory and block K passes (keys 6 and 10)
  -- and of the exports of 1105
  SELECT NULLIF(trim(d.unidade_medida), '') FROM itens d
  UNION
  SELECT COALESCE(m.unidade_medida, NULLIF(trim(i.unidade_medida), ''), p.unidade_medida)
    FROM (SELECT d.codigo_material, d.codigo_produto, d.unidade_medida FROM telva_nfe.temp_efd_itens_bloco0 d
           WHERE d.cod_item_registro IS NOT NULL
          UNION
          SELECT CAST(k.numero AS numeric), NULL, NULL FROM telva.clausula_in k WHERE k.chave = 6 AND k.numero IS NOT NULL
          UNION
          SELECT NULL, trim(k.caracter), NULL FROM telva.clausula_in k
           WHERE k.chave = 10 AND NULLIF(trim(k.caracter), '') IS NOT NULL
          UNION
          SELECT x.codigo_material, x.codigo_produto, NULL
            FROM telva_fis.efd_exportacoes_1100(:codigo_empresa, :data_inicial, :data_final, :id_apuracao_icms) x
          UNION
          -- the items C197 and D197 name (as 0200 selects them), whatever their route writes
          SELECT v.codigo_material, v.codigo_produto, NULLIF(trim(v.unidade_medida), '')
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
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = COALESCE(i.codigo_material, p.codigo_material)
)
SELECT /*PRG# 8819*/ '0190' reg, substr(u.unid, 1, 6) unid, COALESCE(NULLIF(trim(um.descricao), ''), u.unid) descr
  FROM (SELECT DISTINCT substr(trim(u.unid), 1, 6) unid FROM unidades u WHERE NULLIF(trim(u.unid), '') IS NOT NULL) u
  LEFT JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
