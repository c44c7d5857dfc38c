/* The deboning inputs of a K260 order (reprocessing orders only) whose raw-material group is the
   group of the product, the product itself included, when it has a technical sheet; the share of
   each item of the reprocessed quantity. */
WITH pesos AS (
  SELECT d.codigo_produto, sum(d.peso) peso
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = d.codigo_produto
    JOIN telva_pcp.grupo_materia_prima gp ON gp.id_grupo = g.id_grupo AND gp.codigo_produto = :codigo_produto
   WHERE l.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND t.id_tabela_pcp = :id_tabela_pcp
     AND t.operacao = 'R'
     AND d.sobra_producao = 0
     AND EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto)
     AND d.data_pesagem >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND d.data_pesagem < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY d.codigo_produto
)
SELECT /*PRG# 8819*/ 'K265' reg,
       substr(p.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(round(CAST(:peso_produzido AS numeric) * p.peso / sum(p.peso) OVER (), 6)) qtd_cons,
       '0' qtd_ret,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM pesos p
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = p.codigo_produto
 ORDER BY cod_item
