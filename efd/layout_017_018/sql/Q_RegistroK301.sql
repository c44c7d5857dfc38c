/* What the joint 'B' orders closed on the K300 day produced, per product. */
SELECT /*PRG# 8819*/ 'K301' reg,
       substr(i.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade_produzida)) qtd,
       'P' tipo_material, max(p.codigo_material) codigo_material, max(p.unidade_medida) unid
  FROM telva_pcp.item_tabela_pcp i
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
 WHERE l.codigo_empresa IN (
#include empresas_do_arquivo
                        )
   AND l.tipo_processo = 'B'
   AND t.producao_conjunta = 1
   AND t.situacao <> 'C'
   AND (p.movimentacao_producao = 'M' OR t.origem = 'B')
   AND CAST(t.data_fechamento AS date) = CAST(:data_producao AS date)
 GROUP BY i.codigo_produto
 ORDER BY i.codigo_produto
