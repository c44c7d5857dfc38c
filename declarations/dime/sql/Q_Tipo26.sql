/*8536*/
SELECT '010' || telva_fis.valor_declaracao(a.saldo_credor_periodo_anterior, 17, '26', 'SALDO_CREDOR_PERIODO_ANTERIOR') AS saldo_credor_periodo_anterior,
       '020' || telva_fis.valor_declaracao(a.valor_entrada, 17, '26', 'VALOR_ENTRADA') AS valor_entrada,
       '990' || telva_fis.valor_declaracao(a.total_credito, 17, '26', 'SUBTOTAL_CREDITOS') AS subtotal_creditos
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms AND a.tipo = 'P'
