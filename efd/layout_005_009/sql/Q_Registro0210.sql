/* The components of the product's technical sheet, those of a component that has a sheet of its
   own taken in its place: quantity per unit of the product's net weight (as it is without a weight),
   no loss; each component coded as 0200 codes a material, whose code and unit (not written) the
   pass before 0190 hands on to 0200 and 0190. One execution serves a batch of 0200 rows:
   :codigo_produto is the array of their codes, and the rows come product by product. */
WITH produtos AS (
  SELECT DISTINCT k.codigo_produto FROM unnest(CAST(:codigo_produto AS varchar[])) k (codigo_produto)
),
componentes AS (
  SELECT k.codigo_produto, i.codigo_material, i.quantidade
    FROM produtos k
    JOIN telva_pcp.ficha_tecnica_item i ON i.codigo_produto = k.codigo_produto
   WHERE i.codigo_produto_componente IS NULL
  UNION ALL
  SELECT k.codigo_produto, s.codigo_material, s.quantidade
    FROM produtos k
    JOIN telva_pcp.ficha_tecnica_item i ON i.codigo_produto = k.codigo_produto
    JOIN telva_pcp.ficha_tecnica_item s ON s.codigo_produto = i.codigo_produto_componente
   WHERE i.codigo_produto_componente IS NOT NULL
)
SELECT DISTINCT /*PRG# 8819*/ '0210' reg,
       substr('M' || CAST(c.codigo_material AS varchar), 1, 60) cod_item_comp,
       replace(telva_fis.efd_mascara(c.quantidade / CASE WHEN COALESCE(p.peso_liquido, 0) = 0 THEN 1 ELSE p.peso_liquido END,
                       'fm9999999999999990.000000', 9999999999999999.9999995), '.', ',') qtd_comp,
       '0,0000' perda,
       c.codigo_material,
       trim(m.unidade_medida) unid,
       c.codigo_produto
  FROM componentes c
  JOIN telva_ven.produto p ON p.codigo_produto = c.codigo_produto
  LEFT JOIN telva_mat.material m ON m.codigo_material = c.codigo_material
 WHERE c.codigo_material IS NOT NULL
 ORDER BY c.codigo_produto, 2
