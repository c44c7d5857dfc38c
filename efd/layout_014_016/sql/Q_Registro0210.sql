/* The components of the bill of materials of the 0200 product (:codigo_produto), items of any
   type but 'G'; a component that has a sheet of its own is replaced by that sheet's components
   (one level). QTD_COMP sums the quantities, each divided by the product's net weight where the
   product's unit is not the component's and the weight is not 0; ordered by component. */
WITH componentes AS (
  SELECT i.codigo_material, i.quantidade, COALESCE(i.perda, 0) perda
    FROM telva_pcp.ficha_tecnica_item i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
   WHERE i.codigo_produto = CAST(:codigo_produto AS varchar)
     AND COALESCE(i.tipo, '') <> 'G'
     AND NOT EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = m.codigo_produto)
  UNION ALL
  SELECT s.codigo_material, i.quantidade * s.quantidade, COALESCE(s.perda, 0)
    FROM telva_pcp.ficha_tecnica_item i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    JOIN telva_pcp.ficha_tecnica_item s ON s.codigo_produto = m.codigo_produto
   WHERE i.codigo_produto = CAST(:codigo_produto AS varchar)
     AND COALESCE(i.tipo, '') <> 'G' AND COALESCE(s.tipo, '') <> 'G'
)
SELECT /*PRG# 8819*/ '0210' reg,
       substr(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                   ELSE 'M' || m.codigo_material END, 1, 60) cod_item_comp,
       replace(telva_fis.efd_mascara(sum(CASE WHEN COALESCE(p.unidade_medida, '') <> COALESCE(m.unidade_medida, '')
                                     AND COALESCE(p.peso_liquido, 0) <> 0
                                THEN c.quantidade / p.peso_liquido ELSE c.quantidade END),
                       'fm9999999999999990.000000', 9999999999999999.9999995), '.', ',') qtd_comp,
       replace(telva_fis.efd_mascara(sum(c.perda), 'fm9999999999999990.0000', 9999999999999999.99995), '.', ',') perda,
       m.tipo_material,
       m.codigo_material,
       m.unidade_medida codigo_unidade_medida
  FROM componentes c
  JOIN telva_mat.material m ON m.codigo_material = c.codigo_material
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = CAST(:codigo_produto AS varchar)
 GROUP BY m.codigo_material, m.tipo_material, m.codigo_produto, m.unidade_medida
 ORDER BY 2
