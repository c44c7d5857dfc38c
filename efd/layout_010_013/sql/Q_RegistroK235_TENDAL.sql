/* The carcass quarters turned into batches of the K230 product in its range, of any company: per
   carcass product, the weight of those batches. The substitute is the one the produced product's
   sheet allows for the carcass product's material. */
WITH lotes AS (
  SELECT q.codigo_produto, b.id_lote_entrada, b.peso, b.data_producao
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
   WHERE b.codigo_produto = :codigo_produto
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(max(x.data_producao), 'DDMMYYYY') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = max(pr.codigo_material)),
                       1, 60), ' ') cod_ins_subst,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.codigo_produto
