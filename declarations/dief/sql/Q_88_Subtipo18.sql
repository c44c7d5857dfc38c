SELECT '88' AS v_tipo, '18' AS v_subtipo,
       telva_fis.valor_declaracao(sum(valor_imposto_icms_debito) OVER (), 14, '88-18', 'V_SAIDAS') AS v_saidas, telva_fis.valor_declaracao(outros_debitos_icms, 14, '88-18', 'V_TOTAL') AS v_total,
       '00000000000000' AS v_saldo_credor, '00000000000000' AS v_saldo_credor_transf,
       telva_fis.valor_declaracao(sum(outros_debitos_icms) OVER (), 14, '88-18', 'V_OUTROS') AS v_outros, telva_fis.valor_declaracao(sum(estornos_credito_icms) OVER (), 14, '88-18', 'V_ESTORNOS') AS v_estornos,
       '00000000000000' AS v_trans_cred, telva_fis.valor_declaracao(sum(estornos_credito_icms) OVER (), 14, '88-18', 'V_OUTROS_ESTORNOS') AS v_outros_estornos, '00000000000000' AS v_campo_inab,
       telva_fis.valor_declaracao(sum(total_debito_imposto_icms) OVER (), 14, '88-18', 'V_TOTAL_ICMS') AS v_total_icms
  FROM telva_fis.v_apuracao_dief WHERE id_apuracao_icms = :id_apuracao_icms
