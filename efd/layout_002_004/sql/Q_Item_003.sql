/* The description and unit of an item code of layout 003's inventory: a "P" code names a
   product, any other a material ("M" and its code). */
SELECT /*PRG# 8424*/ p.descricao, p.unidade_medida unidade
  FROM telva_ven.produto p
 WHERE substr(CAST(:codigo AS varchar), 1, 1) = 'P' AND 'P' || p.codigo_produto = CAST(:codigo AS varchar)
UNION ALL
SELECT m.nome, m.unidade_medida
  FROM telva_mat.material m
 WHERE substr(CAST(:codigo AS varchar), 1, 1) <> 'P' AND 'M' || CAST(m.codigo_material AS varchar) = CAST(:codigo AS varchar)
