-- The catalogue of the item u of 0200: its material m, the principal product p of the material
-- (else the product the code names), the item type ti and the fiscal classifications of the
-- product (cp) and the material (cm).
    LEFT JOIN telva_mat.material m ON m.codigo_material = u.codigo_material
    LEFT JOIN telva_ven.produto p
      ON p.codigo_produto = COALESCE((SELECT min(pp.codigo_produto) FROM telva_ven.produto pp
                                       WHERE pp.codigo_material = m.codigo_material AND pp.principal = 1),
                                     CASE WHEN m.codigo_material IS NULL THEN u.cod_item END)
    LEFT JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
