/* The DIFAL or FCP state rows of a settlement (:p_id_apuracao_icms) of the origin the CTE
   origem names (D DIFAL, F FCP), each with its items summed by the history kind, the entries
   of its own tax as its credit, and its totals. Tax to pay, debit balance and credit to carry
   follow the signed result that the computation keeps in VALOR_APURADO (the rows
   IMPOSTO_RECOLHER for rows without it), which the closings write-back never replaces: a
   states credit survives a second closing. The statement ends with the columns of the other
   tax and FROM somas. */
somas AS (
  SELECT d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd,
         d.id_tabela_obrigacao_icms, d.data_vencimento_recolher,
         COALESCE(d.valor_saida_difal, 0) + COALESCE(d.valor_saida_fcp, 0) AS valor_imposto_difal_debito,
         COALESCE(CASE WHEN d.origem = 'F' THEN d.valor_entrada_fcp ELSE d.valor_entrada_difal END, 0)
           AS valor_imposto_difal_credito,
         COALESCE(d.saldo_credor_periodo_anterior, 0) AS saldo_credor_difal,
         COALESCE(d.valor_devolucao_difal, 0) AS devolucao_difal,
         COALESCE(d.saldo_devedor, 0) AS saldo_devedor,
         COALESCE(d.imposto_recolher, 0) AS imposto_recolher,
         COALESCE(d.valor_apurado, d.imposto_recolher, 0) AS valor_apurado,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_difal
    FROM telva_fis.apuracao_difal d
    LEFT JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = d.id_apuracao_difal
    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE d.id_apuracao_icms = :p_id_apuracao_icms AND d.origem = (SELECT o.origem FROM origem o)
   GROUP BY d.id_apuracao_difal)
SELECT somas.*,
       valor_imposto_difal_debito + estornos_credito_difal + outros_debitos_difal AS total_debito_imposto_difal,
       valor_imposto_difal_credito + estornos_debito_difal + outros_credito_difal + devolucao_difal AS subtotal_difal,
       valor_imposto_difal_credito + estornos_debito_difal + outros_credito_difal + saldo_credor_difal
         + devolucao_difal AS total_credito_imposto_difal,
       CASE WHEN valor_apurado > 0 THEN imposto_recolher ELSE 0 END AS imposto_recolher_difal,
       CASE WHEN valor_apurado > 0 THEN saldo_devedor ELSE 0 END AS saldo_devedor_difal,
       CASE WHEN valor_apurado > 0 THEN 0 ELSE abs(valor_apurado) END AS saldocr_trans_seguinte_difal,
