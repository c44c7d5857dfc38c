/* The inputs withdrawn for the K230 product (which has a technical sheet) in its range, from the
   company's warehouses: per material, quantities above zero. The substitute is the one the
   product's sheet allows for the product's own material; layout 010 names the highest material
   of the sheet's products that the consumed material substitutes. */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(max(CAST(r.data_atendimento AS date)), 'DDMMYYYY') dt_saida,
       'M' || i.codigo_material cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade)) qtd,
       COALESCE(substr(CASE WHEN CAST(:leiaute AS varchar) = '010'
                            THEN (SELECT CAST(max(ps.codigo_material) AS varchar)
                                    FROM telva_pcp.ficha_tecnica_item_sub s
                                    JOIN telva_ven.produto ps ON ps.codigo_produto = s.codigo_produto_substituto
                                   WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = i.codigo_material)
                            ELSE (SELECT max(s.codigo_produto_substituto)
                                    FROM telva_pcp.ficha_tecnica_item_sub s
                                    JOIN telva_ven.produto pp ON pp.codigo_produto = :codigo_produto
                                   WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = pp.codigo_material)
                       END, 1, 60), ' ') cod_ins_subst,
       max(m.unidade_medida) codigo_unidade_medida, 'M' tipo_material, i.codigo_material, max(m.unidade_medida) unid
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
 WHERE a.codigo_empresa = :codigo_empresa
   AND r.codigo_produto = :codigo_produto
   AND EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto)
   AND r.data_atendimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND r.data_atendimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY dt_saida, cod_item
