/* The hanging carcasses a K230 group consumed: the carcass items quartered into batches of the
   produced product in its range (from 015 of orders that are not joint; 014 reads the batches
   whatever their order); per carcass item the weight of those batches and their latest day. The
   source has no company condition. COD_INS_SUBST is the substitute the produced product's sheet
   names for the carcass item's material. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso, CAST(b.data_producao AS date) data_producao
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
    LEFT JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
   WHERE b.codigo_produto = :codigo_produto
     AND (CAST(:leiaute AS varchar) <= '014' OR COALESCE(t.producao_conjunta, 0) = 0)
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN greatest(max(x.data_producao), CAST(:data_inicial AS date))
                    ELSE max(x.data_producao) END, 'DDMMYYYY') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = max(pr.codigo_material)), 1, 60),
                '') cod_ins_subst,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.codigo_produto
 ORDER BY cod_item
