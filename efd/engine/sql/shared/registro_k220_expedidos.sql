-- The start of the subquery mv of K220's shipped products: the stock ledger cc of the warehouses a
-- with its materials m; the query selects the order items that entered stock, their companies and
-- dates, closes mv and joins the items' batches.
    FROM (SELECT DISTINCT cc.sequencial_item_pedido, CAST(cc.data_saldo AS date) dia,
                 COALESCE(cc.codigo_produto, m.codigo_produto) codigo_produto
            FROM telva_mat.conta_corrente_estoque cc
            JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = cc.codigo_almoxarifado
            JOIN telva_mat.material m ON m.codigo_material = cc.codigo_material
