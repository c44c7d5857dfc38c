/* The sums of the adjustment items of IPI (alias i, their history h) by kind; the query gives
   its WHERE after. */
  SELECT
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor END), 0) AS outros_debitos,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) AS outros_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_debito,
    COALESCE(SUM(CASE WHEN h.tipo = 'E' AND h.estorno = 0 THEN i.valor END), 0) AS deducao
    FROM telva_fis.apuracao_ipi_item i
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
