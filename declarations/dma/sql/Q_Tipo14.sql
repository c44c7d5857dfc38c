/*PRG 8524*/
SELECT '14' AS tipo_registro, lpad(CAST(:ano AS text), 4, '0') AS ano_referencia,
       lpad(CAST(:mes AS text), 2, '0') AS mes_referencia,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 8) AS inscricao_estadual,
       telva_fis.valor_declaracao(a.valor_saida, 12, '14', 'TRIBUTADO_SAIDA') AS tributado_saida,
       telva_fis.valor_declaracao((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
                                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                                    WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0), 12, '14', 'OUTRAS_SAIDA')
         AS outras_saida,
       telva_fis.valor_declaracao(a.estorno_credito, 12, '14', 'ESTORNO_CREDITO') AS estorno_credito,
       telva_fis.valor_declaracao(a.valor_entrada, 12, '14', 'TRIBUTADO_ENTRADA') AS tributado_entrada,
       telva_fis.valor_declaracao((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
                                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                                    WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0), 12, '14', 'OUTRAS_ENTRADA')
         AS outras_entrada,
       telva_fis.valor_declaracao(a.estorno_debito, 12, '14', 'ESTORNO_DEBITO') AS estorno_debito,
       telva_fis.valor_declaracao(a.saldo_credor_periodo_anterior, 12, '14', 'SALDO_CREDOR_ANTERIOR') AS saldo_credor_anterior
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms
