/*8536*/
SELECT '010' || telva_fis.valor_declaracao(a.valor_saida, 17, '25', 'DEBITOS_SAIDAS') AS debitos_saidas,
       '050' || telva_fis.valor_declaracao(a.estorno_credito, 17, '25', 'ESTORNO_CREDITO') AS estorno_credito,
       '070' || telva_fis.valor_declaracao((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
          JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
         WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0), 17, '25', 'VALOR_OUTROS_DEBITOS') AS valor_outros_debitos,
       '990' || telva_fis.valor_declaracao(a.total_debito, 17, '25', 'SUBTOTAL_DEBITOS') AS subtotal_debitos
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms AND a.tipo = 'P'
