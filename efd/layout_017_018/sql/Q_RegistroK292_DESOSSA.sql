/* The deboning inputs of the joint production in the K290 range: weighings of joint orders on the lines of the file, not leftovers, whose raw-material group is that of a product the joint production
   of this run made (key 92) that has a technical sheet; per item. */
SELECT /*PRG# 8819*/ 'K292' reg,
       substr(d.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(round(sum(d.peso), 6)) qtd,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM telva_pec.pesagem_desossa d
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = d.codigo_produto
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = d.codigo_produto
 WHERE l.codigo_empresa IN (
#include empresas_do_arquivo
                        )
   AND t.producao_conjunta = 1
   AND d.sobra_producao = 0
   AND d.data_pesagem >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND d.data_pesagem < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND g.id_grupo IN (SELECT gk.id_grupo
                        FROM telva.clausula_in k
                        JOIN telva_pcp.grupo_materia_prima gk ON gk.codigo_produto = trim(k.caracter)
                        JOIN telva_pcp.ficha_tecnica f ON f.codigo_produto = gk.codigo_produto
                       WHERE k.chave = 92)
 GROUP BY d.codigo_produto
 ORDER BY cod_item
