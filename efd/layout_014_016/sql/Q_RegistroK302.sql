/* What the others consumed for the joint orders of process 'B' closed on the K300 day: the items
   (not of direct application) of the notes returning the processed goods ('A'), per material of
   a stock item type; a material of a product listed by its product. */
SELECT /*PRG# 8819*/ 'K302' reg,
       substr(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                   ELSE 'M' || m.codigo_material END, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(e.quantidade)) qtd,
       m.codigo_material, max(m.codigo_produto) codigo_produto,
       CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
       max(m.unidade_medida) unid
  FROM telva_pcp.tabela_pcp t
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN telva_pcp.tabela_pcp_ret_beneficiamento r ON r.id_tabela_pcp = t.id_tabela_pcp AND r.tipo_retorno = 'A'
  JOIN telva_mat.item_entrada e ON e.sequencial_nota_entrada = r.sequencial_nota_entrada AND e.aplicacao_direta = 0
  JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
  JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
 WHERE l.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND l.tipo_processo = 'B'
   AND t.producao_conjunta = 1
   AND t.situacao <> 'C'
   AND CAST(t.data_fechamento AS date) = CAST(:data_consumo AS date)
   AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
 GROUP BY m.codigo_material, m.tipo_material, m.codigo_produto
 ORDER BY cod_item
