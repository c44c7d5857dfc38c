/* The ICMS-ST figures of the settlement book: one section per state row of the settlement. */
WITH somas AS (
  SELECT st.id_apuracao_icms, st.id_apuracao_icms_st, st.uf, st.codigo_receita_efd, st.id_tabela_obrigacao_icms,
         st.data_vencimento_recolher, e.razao_social, e.cgc,
         regexp_replace(COALESCE(e.inscricao_estadual, ''), '[.\-/\\;[:space:]]', '', 'g') AS inscricao_estadual,
         upper(current_user) AS usuario,
         COALESCE(st.valor_saida, 0) AS valor_imposto_icms_debito,
         COALESCE(st.valor_entrada, 0) AS valor_imposto_icms_credito,
         COALESCE(st.saldo_credor_periodo_anterior, 0) AS saldo_credor_icms,
         COALESCE(st.valor_devolucao_icms_st, 0) AS valor_devolucao_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_icms,
         COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_icms
    FROM telva_fis.apuracao_icms_st st
    JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = st.id_apuracao_icms
    JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
    LEFT JOIN telva_fis.apuracao_icms_st_item i ON i.id_apuracao_icms_st = st.id_apuracao_icms_st
    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE st.id_apuracao_icms = :p_id_apuracao_icms
   GROUP BY st.id_apuracao_icms_st, e.codigo_empresa),
totais AS (
  SELECT somas.*,
         valor_imposto_icms_credito + estornos_debito_icms + outros_credito_icms AS subtotal_icms,
         valor_imposto_icms_debito + estornos_credito_icms + outros_debitos_icms AS total_debito_imposto_icms,
         valor_imposto_icms_credito + estornos_debito_icms + outros_credito_icms + saldo_credor_icms
           + valor_devolucao_icms AS total_credito_imposto_icms
    FROM somas)
SELECT totais.*,
       GREATEST(total_debito_imposto_icms - total_credito_imposto_icms, 0) AS saldo_devedor_icms,
       GREATEST(total_debito_imposto_icms - total_credito_imposto_icms - deducao_icms, 0) AS imposto_recolher_icms,
       abs(LEAST(total_debito_imposto_icms - total_credito_imposto_icms - deducao_icms, 0)) AS saldocr_trans_seguinte_icms
  FROM totais ORDER BY uf
