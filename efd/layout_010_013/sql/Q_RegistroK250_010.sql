/* Processing by third parties in layout 010: the items returned by the processors of the orders
   on the company's lines of process 'B' closed in the period, per closing day, item and order,
   for materials of types 03 and 04. The material of a product is listed by its product. K255
   reads ID_TABELA_PCP and QUANTIDADE, the quantity as written. */
SELECT /*PRG# 8819*/ 'K250' reg,
       to_char(CAST(t.data_fechamento AS date), 'DDMMYYYY') dt_prod,
       substr(CASE WHEN m.codigo_produto IS NOT NULL THEN m.codigo_produto ELSE 'M' || m.codigo_material END, 1, 60)
         cod_item,
       telva_fis.efd_quantidade_k(sum(e.quantidade)) qtd,
       t.id_tabela_pcp,
       round(sum(e.quantidade), 3) quantidade,
       CASE WHEN m.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material, m.codigo_material,
       max(m.unidade_medida) unid
  FROM telva_pcp.tabela_pcp t
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN telva_pcp.tabela_pcp_ret_beneficiamento r ON r.id_tabela_pcp = t.id_tabela_pcp
  JOIN telva_mat.item_entrada e ON e.sequencial_nota_entrada = r.sequencial_nota_entrada
  JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
  JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
 WHERE l.codigo_empresa = :codigo_empresa
   AND l.tipo_processo = 'B'
   AND ti.codigo_tipo_efd IN ('03', '04')
   AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY CAST(t.data_fechamento AS date), m.codigo_material, m.codigo_produto, t.id_tabela_pcp
