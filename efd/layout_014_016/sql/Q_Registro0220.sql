/* The unit conversions of the material of the 0200 row (:codigo_material): the units of its entry
   items (by entry date) and exit items (by issue date) of the period, not cancelled, that an item
   register of the file names (an item the run staged as written carries the unit), other than its
   inventory unit and with a conversion row. From layout 016 on one line per unit with the
   greatest factor (1 when none) and the greatest barcode (the item's GTIN unless "SEM GTIN", else
   the product's unless the material's barcodes are internal, "UI"), and also the units of its
   0200 items other than the inventory unit (factor 1); before 016 one line per unit and factor,
   without barcode. One execution serves a batch of materials, material by material. */
WITH materiais AS (
  SELECT DISTINCT CAST(k.codigo_material AS numeric) material, k.codigo_material
    FROM unnest(CAST(:codigo_material AS text[])) k(codigo_material)
),
-- the batch's materials that have conversions: most have none, and their items are not read here
conversoes AS MATERIALIZED (
  SELECT k.codigo_material, c.codigo_material material, c.unidade_medida, c.fator
    FROM materiais k
    JOIN telva_mat.conversao_unidade c ON c.codigo_material = k.material
),
docs AS (
  SELECT c.codigo_material, trim(v.unidade_medida) unid, c.fator,
         COALESCE(NULLIF(CASE WHEN upper(trim(i.codigo_barra)) = 'SEM GTIN' THEN NULL ELSE trim(i.codigo_barra) END, ''),
                  CASE WHEN COALESCE(m.padrao_codigo_barra, '') <> 'UI' THEN p.codigo_barra END) cod_barra
    FROM conversoes c
    JOIN telva_nfe.v_item_nota_fiscal v ON v.codigo_material = c.material AND trim(v.unidade_medida) = c.unidade_medida
    JOIN telva_nfe.item_nota i ON i.id_item_nota = v.id_item_nota
    JOIN telva_mat.material m ON m.codigo_material = v.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.geraregistroitem = 1
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND trim(v.unidade_medida) <> COALESCE(m.unidade_medida, '')
     AND EXISTS (SELECT 1 FROM telva_nfe.temp_efd014_itens_bloco0 w
                  WHERE w.escrito AND w.codigo_material = c.material AND trim(w.unidade_medida) = c.unidade_medida)
     AND ((v.tipo_documento = 0 AND v.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND v.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
),
-- the units of the batch's materials in the items the run staged
itens AS (
  SELECT k.codigo_material, trim(d.unidade_medida) unid, CAST(NULL AS numeric) fator, CAST(NULL AS varchar) cod_barra
    FROM materiais k
    JOIN telva_nfe.temp_efd014_itens_bloco0 d ON d.codigo_material = k.material
    JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
   WHERE CAST(:leiaute AS varchar) >= '016'
     AND d.escrito
     AND NULLIF(trim(d.unidade_medida), '') IS NOT NULL
     AND trim(d.unidade_medida) <> COALESCE(m.unidade_medida, '')
)
SELECT /*PRG# 8819*/ '0220' reg, u.unid unid_conv, COALESCE(max(u.fator), 1) fat_conv,
       COALESCE(max(u.cod_barra), ' ') cod_barra, u.codigo_material
  FROM (SELECT * FROM docs UNION ALL SELECT * FROM itens) u
 WHERE CAST(:leiaute AS varchar) >= '016'
 GROUP BY u.codigo_material, u.unid
UNION ALL
SELECT DISTINCT '0220', d.unid, COALESCE(d.fator, 1), ' ', d.codigo_material
  FROM docs d
 WHERE CAST(:leiaute AS varchar) < '016'
 ORDER BY 5, 2, 3
