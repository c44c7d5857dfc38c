-- The CTE r: the DIFAL and FCP rows d of the state :uf in the settlement :id_apuracao_icms, each with
-- the sums of its adjustment entries that are not reversals, debits (with the reversed credit) and
-- credits (with the reversed debit), for E310.
WITH r AS (
  SELECT d.*,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_difal_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_difal = d.id_apuracao_difal AND h.tipo = 'D' AND h.estorno = 0), 0)
         + COALESCE(d.estorno_credito, 0) outros_debitos,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_difal_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_difal = d.id_apuracao_difal AND h.tipo = 'C' AND h.estorno = 0), 0)
         + COALESCE(d.estorno_debito, 0) outros_creditos
    FROM telva_fis.apuracao_difal d
   WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = :uf
),
