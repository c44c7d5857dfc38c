SELECT '88' AS v_tipo, '19' AS v_subtipo, telva_fis.valor_declaracao(valor_imposto_icms_credito, 14, '88-19', 'V_ENTRADAS') AS v_entradas,
       telva_fis.valor_declaracao(estornos_debito_icms, 14, '88-19', 'V_ESTORNO_DEBITOS') AS v_estorno_debitos, telva_fis.valor_declaracao(outros_credito_icms_anexoiii, 14, '88-19', 'V_OUTROS_CREDITOS') AS v_outros_creditos,
       '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000', '00000000000000',
       telva_fis.valor_declaracao(outros_credito_icms_anexoiii, 14, '88-19', 'V_OUTROS_CREDITOS_2') AS v_outros_creditos_2, telva_fis.valor_declaracao(saldo_credor_icms, 14, '88-19', 'V_SALD_CREDOR_ANTERIOR') AS v_sald_credor_anterior,
       telva_fis.valor_declaracao(total_credito_imposto_icms, 14, '88-19', 'V_TOTAL') AS v_total
  FROM telva_fis.v_apuracao_dief WHERE id_apuracao_icms = :id_apuracao_icms
