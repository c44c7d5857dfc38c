-- The items 0200 lists besides the documents': the materials of key 6 (source 7) and the
-- principal products of key 10 (source 8).
  SELECT 7, 'M' || m.codigo_material, m.codigo_material, m.nome, m.unidade_medida, cm.ncm, trunc(m.aliquota_icms_interna, 2)
    FROM telva_mat.material m
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
   WHERE m.codigo_material IN (SELECT k.numero FROM telva.clausula_in k WHERE k.chave = 6)
  UNION
  SELECT 8, p.codigo_produto, m.codigo_material, m.nome, m.unidade_medida, cp.ncm, trunc(m.aliquota_icms_interna, 2)
    FROM telva_ven.produto p
    JOIN telva_mat.material m ON m.codigo_material = p.codigo_material AND m.tipo_material = 'P'
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
   WHERE p.principal = 1
     AND p.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 10)
