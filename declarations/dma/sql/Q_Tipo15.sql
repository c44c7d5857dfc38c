/*PRG 8524*/
SELECT '15' AS tipo_registro, lpad(CAST(:ano AS text), 4, '0') AS ano_referencia,
       lpad(CAST(:mes AS text), 2, '0') AS mes_referencia,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 8) AS inscricao_estadual,
       telva_fis.valor_declaracao(a.deducao, 12, '15', 'CC_DEDUCOES') AS cc_deducoes,
       telva_fis.valor_declaracao(a.imposto_recolher, 12, '15', 'CC_IMPOSTO_RECOLHER') AS cc_imposto_recolher,
       telva_fis.valor_declaracao(a.total_debito, 12, '15', 'IMPOSTO_DEBITADO') AS imposto_debitado,
       telva_fis.valor_declaracao(a.total_credito, 12, '15', 'IMPOSTO_CREDITADO') AS imposto_creditado,
       telva_fis.valor_declaracao(a.saldo_devedor, 12, '15', 'SALDO_DEVEDOR') AS saldo_devedor,
       telva_fis.valor_declaracao(a.saldo_credor_transportar, 12, '15', 'SALDO_CREDOR') AS saldo_credor,
       '000000000000' AS diferenca_aliquota
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms
