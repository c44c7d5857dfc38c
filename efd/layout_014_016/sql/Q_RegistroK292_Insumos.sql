/* The inputs the joint production consumed: the materials requisitioned for joint orders closed
   in the K290 range, from warehouses of the file's companies; per material, quantities above
   zero. */
SELECT /*PRG# 8819*/ 'K292' reg,
       substr('M' || i.codigo_material, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade)) qtd,
       i.codigo_material, max(m.unidade_medida) unid, 'M' tipo_material
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = r.id_tabela_pcp
 WHERE a.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND t.producao_conjunta = 1
   AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY cod_item
