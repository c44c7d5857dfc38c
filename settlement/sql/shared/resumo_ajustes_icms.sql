/* The sums of the adjustment items of own ICMS (alias i, their history h) that every summary
   counts alike, then FROM and JOIN: the query gives its own sums before and its WHERE after. */
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') <> 'F' AND h.tipo = 'D' AND h.estorno = 0
                       AND COALESCE(h.extra_apuracao, 0) = 0 THEN i.valor END), 0) AS outros_debitos,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) AS outros_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_debito
    FROM telva_fis.apuracao_icms_item i
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
