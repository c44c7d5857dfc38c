-- The item's type and material, then the items e of the invoices that return goods processed by third
-- parties (return 'A', not of direct application) for the orders t of the file's lines of process
-- 'B', with the material m and its type ti; the query adds its conditions on the orders.
       CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
       m.codigo_material, max(m.unidade_medida) unid
  FROM telva_pcp.tabela_pcp t
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN telva_pcp.tabela_pcp_ret_beneficiamento r ON r.id_tabela_pcp = t.id_tabela_pcp AND r.tipo_retorno = 'A'
  JOIN telva_mat.item_entrada e ON e.sequencial_nota_entrada = r.sequencial_nota_entrada AND e.aplicacao_direta = 0
  JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
  JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
 WHERE l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
   AND l.tipo_processo = 'B'
