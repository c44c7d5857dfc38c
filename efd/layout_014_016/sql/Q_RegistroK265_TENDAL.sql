/* The hanging carcasses that went back into a K260 product: the carcass items quartered into
   batches of the product by its order in its range; per carcass item the weight of those batches.
   The source has no company condition. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
   WHERE b.id_tabela_pcp = :id_tabela_pcp
     AND b.codigo_produto = :codigo_produto
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K265' reg,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd_cons,
       '0' qtd_ret,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.codigo_produto
 ORDER BY cod_item
