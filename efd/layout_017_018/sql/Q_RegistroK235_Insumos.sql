/* The inputs withdrawn for the K230 product in its range by non-joint orders, from warehouses of
   the companies of the file: per material, quantities above zero. */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(greatest(max(r.data_atendimento), CAST(:data_inicial AS timestamp)), 'DDMMYYYY') dt_saida,
       'M' || i.codigo_material cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade)) qtd,
       '' cod_ins_subst,
       'M' tipo_material, i.codigo_material, max(m.unidade_medida) unid
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = r.id_tabela_pcp
 WHERE a.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
   AND COALESCE(t.producao_conjunta, 0) = 0
   AND r.codigo_produto = :codigo_produto
   AND r.data_atendimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND r.data_atendimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY dt_saida, cod_item
