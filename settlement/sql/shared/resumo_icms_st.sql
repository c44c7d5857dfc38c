/* The tax rows by state of a settlement (CTE linhas, with the columns of an ICMS-ST row) with
   their items (CTE itens: ID_APURACAO_ICMS_ST, VALOR, ID_HISTORICO_ICMS) summed by the history
   kind (ESTORNO, TIPO), their totals of debit and credit and the signed balance
   IMPOSTO_RECOLHER (CTE saldo); a deduction that is a reversal counts in none of the sums. */
somas AS (
  SELECT st.id_apuracao_icms, st.id_apuracao_icms_st, st.uf, st.codigo_receita_efd,
         st.id_tabela_obrigacao_icms, st.data_vencimento_recolher,
         COALESCE(st.valor_saida, 0) AS valor_imposto_icms_debito,
         COALESCE(st.valor_entrada, 0) AS valor_imposto_icms_credito,
         COALESCE(st.saldo_credor_periodo_anterior, 0) AS saldo_credor_icms,
         COALESCE(st.valor_devolucao_icms_st, 0) AS devolucao_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_icms
    FROM linhas st
    LEFT JOIN itens i ON i.id_apuracao_icms_st = st.id_apuracao_icms_st
    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
totais AS (
  SELECT somas.*,
         valor_imposto_icms_debito + estornos_credito_icms + outros_debitos_icms AS total_debito_imposto_icms,
         valor_imposto_icms_credito + estornos_debito_icms + outros_credito_icms + devolucao_icms AS subtotal_icms,
         valor_imposto_icms_credito + estornos_debito_icms + outros_credito_icms + saldo_credor_icms
           + devolucao_icms AS total_credito_imposto_icms
    FROM somas),
saldo AS (
  SELECT totais.*, total_debito_imposto_icms - total_credito_imposto_icms AS imposto_recolher FROM totais)
