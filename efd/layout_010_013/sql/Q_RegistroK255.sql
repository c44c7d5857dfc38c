/* What the third parties consumed for a K250 line: the items of the invoices returning the
   processed goods of the 'B' orders closed on its day that produced its product; per
   material. The material of a product is listed by its product; COD_INS_SUBST is the highest
   substitute the technical sheet of the product allows for the material. */
SELECT /*PRG# 8819*/ 'K255' reg,
       to_char(CAST(:data_consumo AS timestamp), 'DDMMYYYY') dt_cons,
       substr(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                   ELSE 'M' || m.codigo_material END, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(e.quantidade)) qtd,
       COALESCE((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                  WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = m.codigo_material), ' ') cod_ins_subst,
       CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
       m.codigo_material, max(m.unidade_medida) unid
  FROM telva_pcp.tabela_pcp t
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN telva_pcp.tabela_pcp_ret_beneficiamento r ON r.id_tabela_pcp = t.id_tabela_pcp AND r.tipo_retorno = 'A'
  JOIN telva_mat.item_entrada e ON e.sequencial_nota_entrada = r.sequencial_nota_entrada AND e.aplicacao_direta = 0
  JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
  JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
 WHERE l.codigo_empresa = :codigo_empresa
   AND l.tipo_processo = 'B'
   AND t.situacao <> 'C'
   AND CAST(t.data_fechamento AS date) = CAST(:data_consumo AS date)
   AND EXISTS (SELECT 1 FROM telva_pcp.item_tabela_pcp i
                WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.codigo_produto = :codigo_produto)
   AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
 GROUP BY m.codigo_material, m.tipo_material, m.codigo_produto
 ORDER BY cod_item
