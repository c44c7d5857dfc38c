-- The reclassification orders t of K220's movements on the lines l, with the products of their
-- production orders o, their items i and the weight of the items' batches b; the query adds the
-- orders' conditions, the lines' companies and the dates.
    FROM telva_pcp.tabela_pcp t
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN (SELECT DISTINCT o.id_tabela_pcp, o.codigo_produto FROM telva_pcp.ordem_producao o) o
      ON o.id_tabela_pcp = t.id_tabela_pcp
    JOIN (SELECT DISTINCT i.id_tabela_pcp, i.codigo_produto FROM telva_pcp.item_tabela_pcp i) i
      ON i.id_tabela_pcp = t.id_tabela_pcp
    JOIN (SELECT b.id_tabela_pcp, b.codigo_produto, sum(b.peso) peso
            FROM telva_pcp.lote_entrada b GROUP BY b.id_tabela_pcp, b.codigo_produto) b
      ON b.id_tabela_pcp = t.id_tabela_pcp AND b.codigo_produto = i.codigo_produto
