-- The composite items of entry invoices n of K220's movements: each item i of a product mi, its
-- components c and the stock ledger cc that took them in; the query selects, adds the invoices'
-- companies and dates.
    FROM telva_mat.nota_entrada n
    JOIN telva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
    JOIN telva_mat.material mi ON mi.codigo_material = i.codigo_material AND mi.tipo_material = 'P'
    JOIN telva_mat.item_entrada_composto c ON c.sequencial_item_entrada = i.sequencial_item_entrada
    JOIN telva_mat.conta_corrente_estoque cc ON cc.id_item_entrada_composto = c.id_item_entrada_composto
                                            AND cc.operacao = 'E'
