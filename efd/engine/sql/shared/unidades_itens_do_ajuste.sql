-- the inventory unit of the items that 0200 lists for C197 and D197, `ajustes` (an item no other
-- register names has no unit of its documents in the file): the material's, else the item's
SELECT COALESCE(m.unidade_medida, NULLIF(trim(a.unidade_medida), ''))
  FROM ajustes a
  LEFT JOIN telva_mat.material m ON m.codigo_material = a.codigo_material
