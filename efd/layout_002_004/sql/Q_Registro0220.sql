/* The conversions of the units an item was moved in (layouts 002 and 003): of a material moved
   in the period by the file's companies in a unit other than its own, each conversion of that
   material to another unit; the item named as 0200 names it. */
SELECT DISTINCT /*PRG# 8424*/ '0220' reg,
       trim(c.unidade_medida) unid_conv,
       replace(telva_fis.efd_mascara(c.fator, 'FM9999999999999990.000000', 9999999999999999.9999995), '.', ',') fat_conv
  FROM telva_fis.efd002_004_itens_bloco0(:data_inicial, :data_final) d
  JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
  JOIN telva_mat.conversao_unidade c ON c.codigo_material = m.codigo_material
 WHERE trim(c.unidade_medida) <> trim(m.unidade_medida)
   AND trim(d.unidade_medida) <> trim(m.unidade_medida)
   AND (d.tipo_documento = 0 OR EXISTS (SELECT 1 FROM telva_ven.produto p WHERE p.codigo_produto = d.codigo_produto))
   AND telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), d.tipo_documento, d.codigo_produto, d.codigo_material,
                                     d.id_item_nota) = :cod_item
 ORDER BY 2
