-- K220's shipped products, the start of the subquery mv: the order items whose product entered
-- the stock ledger cc of the warehouse a; the query adds the companies and dates, closes mv and
-- joins the items' batches.
  SELECT mv.dia, 'P', b.codigo_produto, mv.codigo_produto, b.peso
    FROM (SELECT DISTINCT cc.sequencial_item_pedido, CAST(cc.data_saldo AS date) dia,
                 COALESCE(cc.codigo_produto, m.codigo_produto) codigo_produto
            FROM telva_mat.conta_corrente_estoque cc
            JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = cc.codigo_almoxarifado
            JOIN telva_mat.material m ON m.codigo_material = cc.codigo_material
           WHERE cc.sequencial_item_pedido IS NOT NULL AND cc.operacao = 'E'
