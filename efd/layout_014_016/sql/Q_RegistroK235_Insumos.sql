/* The inputs a K230 group consumed: the materials requisitioned for the produced product in its
   range from warehouses of the file's companies (from 015 for orders that are not joint; 014
   reads the requisitions whatever their order), per material, quantities above zero. Before 016
   the produced product must have a technical sheet. COD_INS_SUBST is the substitute the sheet
   names for the produced product's own material. */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(CASE WHEN CAST(:leiaute AS varchar) >= '016'
                    THEN greatest(max(CAST(r.data_atendimento AS date)), CAST(:data_inicial AS date))
                    ELSE max(CAST(r.data_atendimento AS date)) END, 'DDMMYYYY') dt_saida,
       substr('M' || i.codigo_material, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade)) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto)
                          FROM telva_pcp.ficha_tecnica_item_sub s
                          JOIN telva_ven.produto pp ON pp.codigo_produto = s.codigo_produto
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = pp.codigo_material), 1, 60),
                '') cod_ins_subst,
       max(m.unidade_medida) unid, 'M' tipo_material, i.codigo_material
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
  LEFT JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = r.id_tabela_pcp
 WHERE a.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND (CAST(:leiaute AS varchar) <= '014' OR COALESCE(t.producao_conjunta, 0) = 0)
   AND (CAST(:leiaute AS varchar) >= '016'
        OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto))
   AND r.codigo_produto = :codigo_produto
   AND r.data_atendimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND r.data_atendimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY dt_saida
