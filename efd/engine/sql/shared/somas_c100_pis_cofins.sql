-- The PIS and COFINS of C100 over the items i of the query's document n: entries round them per
-- item, exits sum them as they stand.
                                     sum(CASE WHEN n.tipo_documento = 0 THEN round(COALESCE(i.valor_pis, 0), 2)
                                              ELSE COALESCE(i.valor_pis, 0) END) vl_pis,
                                     sum(CASE WHEN n.tipo_documento = 0 THEN round(COALESCE(i.valor_cofins, 0), 2)
                                              ELSE COALESCE(i.valor_cofins, 0) END) vl_cofins,
