/* Reclassifications of the period between two different items, from every kind of movement that
   turns one item into another, each kept to the company; per day, origin and destination. Layout
   013 takes the product transformations too; 011 and 012 the reclassification orders but not the
   transformations; 010 neither. TIPO_MATERIAL 'M' marks a movement of materials without product (CODIGO_MATERIAL_*
   the material codes), 'P' one of products (CODIGO_MATERIAL_* the product codes); the units are
   those 0200 lists for each item. */
WITH gado AS (
  -- The stock ledger of the cattle settlements of the period, per slaughter price batch, day,
  -- direction and material.
  SELECT cc.id_lote_abate_preco, CAST(cc.data_saldo AS date) dia, cc.operacao, cc.codigo_material,
         sum(cc.quantidade) quantidade
    FROM telva_mat.conta_corrente_estoque cc
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = cc.codigo_almoxarifado
   WHERE cc.id_acerto IS NOT NULL AND cc.id_lote_abate_preco IS NOT NULL
     AND a.codigo_empresa = :codigo_empresa
     AND cc.data_saldo >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND cc.data_saldo < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY cc.id_lote_abate_preco, CAST(cc.data_saldo AS date), cc.operacao, cc.codigo_material
),
movimentos AS (
  -- Product transformations closed in the period.
  SELECT CAST(t.data_fechamento AS date) dia, 'P' tipo_material, t.produto_origem item_ori,
         t.produto_destino item_dest, t.peso quantidade
    FROM telva_pcp.transformacao_produto t
   WHERE t.codigo_empresa = :codigo_empresa
     AND CAST(:leiaute AS varchar) >= '013'
     AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  -- Composite items of entry invoices of the period.
  SELECT CAST(n.data_entrada AS date), 'P', mi.codigo_produto, c.codigo_produto, cc.quantidade
#include registro_k220_compostos
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.data_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND n.data_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  -- Cattle raw material: per slaughter price batch and day, the highest material leaving stock
  -- under a cattle settlement turns into the highest material entering it, in the whole entered
  -- quantity (counted once, however many materials left).
  SELECT e.dia, 'M', CAST(s.codigo_material AS varchar), CAST(e.codigo_material AS varchar), e.quantidade
    FROM (SELECT g.id_lote_abate_preco, g.dia, max(g.codigo_material) codigo_material
            FROM gado g WHERE g.operacao = 'S'
           GROUP BY g.id_lote_abate_preco, g.dia) s
    JOIN (SELECT g.id_lote_abate_preco, g.dia, max(g.codigo_material) codigo_material, sum(g.quantidade) quantidade
            FROM gado g WHERE g.operacao = 'E'
           GROUP BY g.id_lote_abate_preco, g.dia) e
      ON e.id_lote_abate_preco = s.id_lote_abate_preco AND e.dia = s.dia
  UNION ALL
  -- Shipped products: an order item whose product entered stock in the period was shipped from
  -- batches of other products; each batch's product turns into the entered one, by its weight.
  SELECT mv.dia, 'P', b.codigo_produto, mv.codigo_produto, b.peso
#include registro_k220_expedidos
           WHERE cc.sequencial_item_pedido IS NOT NULL AND cc.operacao = 'E'
             AND a.codigo_empresa = :codigo_empresa
             AND cc.data_saldo >= date_trunc('day', CAST(:data_inicial AS timestamp))
             AND cc.data_saldo < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day') mv
    JOIN telva_ven.item_pedido_lote b ON b.sequencial_item_pedido = mv.sequencial_item_pedido
  UNION ALL
  -- Reclassification orders scheduled in the period on the file's lines.
  SELECT CAST(t.data_programacao AS date), 'P', o.codigo_produto, i.codigo_produto, b.peso
#include registro_k220_ordens
   WHERE t.operacao = 'C' AND t.situacao <> 'C'
     AND CAST(:leiaute AS varchar) >= '011'
     AND l.codigo_empresa = :codigo_empresa
     AND t.data_programacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND t.data_programacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
),
#include registro_k220_itens
