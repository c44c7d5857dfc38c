/* The hanging carcasses the joint production consumed in the K290 range: the carcass items
   quartered into batches, of joint orders, of the joint products of this run (key 92); per carcass
   item the weight of those batches. The source has no company condition. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
   WHERE t.producao_conjunta = 1
     AND b.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 92)
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K292' reg,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.codigo_produto
 ORDER BY cod_item
