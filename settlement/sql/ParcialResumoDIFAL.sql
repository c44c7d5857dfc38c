/* One row per DIFAL row of a partial settlement (whatever its origin), with its items summed by
   kind; the balance is computed here from the rows values, not reduced by the deductions. */
WITH somas AS (
  SELECT d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd,
         d.id_tabela_obrigacao_icms, d.data_vencimento_recolher,
         COALESCE(d.valor_saida_difal, 0) AS valor_imposto_difal_debito,
         COALESCE(d.valor_entrada_difal, 0) AS valor_imposto_difal_credito,
         COALESCE(d.saldo_credor_periodo_anterior, 0) AS saldo_credor_difal,
         COALESCE(d.valor_devolucao_difal, 0) AS devolucao_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_difal,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_difal
    FROM telva_fis.apuracao_difal d
    LEFT JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = d.id_apuracao_difal
    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE d.id_apuracao_icms = :p_id_apuracao_icms
   GROUP BY d.id_apuracao_difal),
totais AS (
  SELECT somas.*,
         valor_imposto_difal_debito + estornos_credito_difal + outros_debitos_difal AS total_debito_imposto_difal,
         valor_imposto_difal_credito + estornos_debito_difal + outros_credito_difal + devolucao_difal AS subtotal_difal,
         valor_imposto_difal_credito + estornos_debito_difal + outros_credito_difal + saldo_credor_difal
           + devolucao_difal AS total_credito_imposto_difal
    FROM somas),
saldo AS (
  SELECT totais.*, total_debito_imposto_difal - total_credito_imposto_difal AS imposto_recolher FROM totais)
SELECT saldo.*,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS imposto_recolher_difal,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS saldo_devedor_difal,
       CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_difal
  FROM saldo ORDER BY uf
