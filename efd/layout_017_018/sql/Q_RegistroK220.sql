/* Reclassifications of the period between two different items: the product transformations of
   the companies of the file closed in the period, per day, origin and destination. */
SELECT /*PRG# 8819*/ 'K220' reg,
       to_char(t.data_fechamento, 'DDMMYYYY') dt_mov,
       substr(t.produto_origem, 1, 60) cod_item_ori,
       substr(t.produto_destino, 1, 60) cod_item_dest,
       telva_fis.efd_quantidade_k(sum(t.peso)) qtd_ori,
       telva_fis.efd_quantidade_k(sum(t.peso)) qtd_dest,
       'P' tipo_material, t.produto_origem codigo_material_ori, t.produto_destino codigo_material_dest,
       max(po.unidade_medida) unid_ori, max(pd.unidade_medida) unid_dest
  FROM telva_pcp.transformacao_produto t
  JOIN telva_ven.produto po ON po.codigo_produto = t.produto_origem
  JOIN telva_mat.material m ON m.codigo_material = po.codigo_material
  JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
  LEFT JOIN telva_ven.produto pd ON pd.codigo_produto = t.produto_destino
 WHERE t.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
   AND t.produto_origem <> t.produto_destino
   AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
 GROUP BY to_char(t.data_fechamento, 'DDMMYYYY'), CAST(t.data_fechamento AS date), t.produto_origem, t.produto_destino
 ORDER BY CAST(t.data_fechamento AS date), t.produto_origem
