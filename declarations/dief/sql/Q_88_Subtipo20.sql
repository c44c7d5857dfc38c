SELECT '88' AS v_tipo, '20' AS v_subtipo, telva_fis.valor_declaracao(saldo_devedor_icms, 14, '88-20', 'V_SALDO_DEV') AS v_saldo_dev, telva_fis.valor_declaracao(deducao_icms, 14, '88-20', 'V_DEDUCOES') AS v_deducoes,
       '00000000000000' AS v_incent_fiscal, '00000000000000' AS v_outros_deducoes, '00000000000000' AS v_preencher_zero,
       telva_fis.valor_declaracao(COALESCE(saldo_devedor_icms, 0) - COALESCE(deducao_icms, 0), 14, '88-20', 'V_SUBTOTAL') AS v_subtotal, '00000000000000' AS v_lei6489_2002,
       telva_fis.valor_declaracao(imposto_recolher_icms, 14, '88-20', 'V_ICMS_RECEBER') AS v_icms_receber, telva_fis.valor_declaracao(saldocr_trans_seguinte_icms, 14, '88-20', 'V_SALDO_CREDOR_TRANSF') AS v_saldo_credor_transf
  FROM telva_fis.v_apuracao_dief WHERE id_apuracao_icms = :id_apuracao_icms
