/* The DIFAL figures of the settlement book: one section per DIFAL or FCP row of the settlement.
   The balances are those the DIFAL computation stored, floored at 0 as the book prints them. */
WITH somas AS (
  SELECT d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd, d.id_tabela_obrigacao_icms,
         d.data_vencimento_recolher, e.razao_social, e.cgc,
         regexp_replace(COALESCE(e.inscricao_estadual, ''), '[.\-/\\;[:space:]]', '', 'g') AS inscricao_estadual,
         upper(current_user) AS usuario,
         COALESCE(d.valor_saida_difal, 0) + COALESCE(d.valor_saida_fcp, 0) AS valor_difal_debito,
         COALESCE(d.valor_entrada_difal, 0) AS valor_difal_credito,
         COALESCE(d.saldo_credor_periodo_anterior, 0) AS saldo_credor_difal,
         COALESCE(d.saldo_devedor, 0) AS saldo_devedor, COALESCE(d.imposto_recolher, 0) AS imposto_recolher,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_difal
    FROM telva_fis.apuracao_difal d
    JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = d.id_apuracao_icms
    JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
    LEFT JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = d.id_apuracao_difal
    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE d.id_apuracao_icms = :p_id_apuracao_icms
   GROUP BY d.id_apuracao_difal, e.codigo_empresa)
SELECT somas.*,
       valor_difal_credito + estornos_debito_difal + outros_credito_difal AS subtotal_difal,
       valor_difal_debito + estornos_credito_difal + outros_debitos_difal AS total_debito_imposto_difal,
       valor_difal_credito + estornos_debito_difal + outros_credito_difal + saldo_credor_difal
         AS total_credito_imposto_difal,
       GREATEST(saldo_devedor, 0) AS saldo_devedor_difal,
       GREATEST(imposto_recolher, 0) AS imposto_recolher_difal,
       CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_difal,
       0 AS valor_devolucao_difal
  FROM somas ORDER BY uf, id_apuracao_difal
