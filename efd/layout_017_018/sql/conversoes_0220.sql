-- The conversions of the material k.codigo_material of the lateral join that names this: the
-- units other than its inventory unit in which it occurs in the documents of the period and that
-- have a conversion, one row per unit: the highest factor (1 when empty) and the GTIN of the
-- document unless "SEM GTIN", else the barcode of the product unless barcodes of the material are
-- internal ("UI"). 0220 writes them and 0190 lists their units.
SELECT '0220' reg,
       c.unidade_medida unid_conv,
       rtrim(rtrim(replace(telva_fis.efd_mascara(COALESCE(max(c.fator), 1), 'FM999999990.000000', 999999999.9999995), '.', ','), '0'), ',') fat_conv,
       COALESCE(max(NULLIF(NULLIF(trim(i.codigo_barra), ''), 'SEM GTIN')),
                max(CASE WHEN COALESCE(m.padrao_codigo_barra, '') <> 'UI' THEN p.codigo_barra END), '') cod_barra
  FROM telva_fis.efd_itens_bloco0(:codigo_empresa, :data_inicial, :data_final) d
  JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
  JOIN telva_mat.conversao_unidade c ON c.codigo_material = m.codigo_material AND c.unidade_medida = trim(d.unidade_medida)
  JOIN telva_nfe.item_nota i ON i.id_item_nota = d.id_item_nota
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
 WHERE d.codigo_material = k.codigo_material
   AND trim(d.unidade_medida) <> COALESCE(m.unidade_medida, '')
 GROUP BY c.unidade_medida
