/* The inputs that went back into a K260 product: the materials requisitioned for it by its order
   in its range from warehouses of the file's companies, when the product has a technical sheet;
   per material, quantities above zero, by the item code. */
SELECT /*PRG# 8819*/ 'K265' reg,
       substr('M' || i.codigo_material, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade)) qtd_cons,
       '0' qtd_ret,
       'M' tipo_material, i.codigo_material, max(m.unidade_medida) unid
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
 WHERE a.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND r.id_tabela_pcp = :id_tabela_pcp
   AND r.codigo_produto = :codigo_produto
   AND EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto)
   AND r.data_atendimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND r.data_atendimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY cod_item
