/* The bill of materials of the product :codigo_produto: its consumed items (TIPO other than "G")
   that are materials, and the items of each consumed sub-recipe, one line per component. A
   quantity in a unit other than the product's is divided by the product's net weight (when it has
   one). A component is its product's code when it is a product, else "M" and its material code
   (layout 010: always the latter, each a material for block 0). Losses are not kept: zero. */
WITH itens AS (
  SELECT i.codigo_material, i.quantidade, i.unidade_medida
    FROM telva_pcp.ficha_tecnica_item i
   WHERE i.codigo_produto = CAST(:codigo_produto AS varchar)
     AND i.codigo_produto_componente IS NULL
     AND COALESCE(i.tipo, '') <> 'G'
  UNION ALL
  SELECT s.codigo_material, s.quantidade, s.unidade_medida
    FROM telva_pcp.ficha_tecnica_item i
    JOIN telva_pcp.ficha_tecnica_item s ON s.codigo_produto = i.codigo_produto_componente
   WHERE i.codigo_produto = CAST(:codigo_produto AS varchar)
     AND i.codigo_produto_componente IS NOT NULL
     AND COALESCE(i.tipo, '') <> 'G'
),
componentes AS (
  SELECT CASE WHEN m.tipo_material = 'P' AND CAST(:leiaute AS varchar) <> '010'
              THEN COALESCE(m.codigo_produto,
                            (SELECT min(pm.codigo_produto) FROM telva_ven.produto pm
                              WHERE pm.codigo_material = m.codigo_material))
              ELSE 'M' || m.codigo_material END cod_item_comp,
         CASE WHEN p.unidade_medida <> i.unidade_medida AND COALESCE(p.peso_liquido, 0) <> 0
              THEN i.quantidade / p.peso_liquido ELSE i.quantidade END quantidade,
         m.codigo_material, m.unidade_medida,
         CASE WHEN CAST(:leiaute AS varchar) = '010' THEN 'M' ELSE m.tipo_material END tipo_material
    FROM itens i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    JOIN telva_ven.produto p ON p.codigo_produto = CAST(:codigo_produto AS varchar)
)
SELECT /*PRG# 8819*/ '0210' reg,
       substr(c.cod_item_comp, 1, 60) cod_item_comp,
       replace(telva_fis.efd_mascara(round(sum(c.quantidade), 6), 'fm9999999999999990.000000', 9999999999999999.9999995), '.', ',') qtd_comp,
       replace(telva_fis.efd_mascara(0, 'fm9999999999999990.0000', 9999999999999999.99995), '.', ',') perda,
       c.codigo_material,
       c.unidade_medida codigo_unidade_medida,
       c.tipo_material
  FROM componentes c
 GROUP BY c.cod_item_comp, c.codigo_material, c.unidade_medida, c.tipo_material
 ORDER BY 2
