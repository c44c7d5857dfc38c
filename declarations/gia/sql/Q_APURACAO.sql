/*PRG# 9132*/
-- Mato Grosso, settlement section: the settlement rows of the period exact dates, per month.
SELECT ' <APURACAO>' AS campo_00,
       '  <mesReferencia>' || to_char(x.mes, 'MM') || '</mesReferencia>' AS campo_01,
       '  <valrDebitoImpostoSaidas>' || telva_fis.gia_decimal(COALESCE(sum(x.valor_saida), 0), 'APURACAO', 'valrDebitoImpostoSaidas') || '</valrDebitoImpostoSaidas>' AS campo_02,
       '  <valrCreditoImpostoEntradas>' || telva_fis.gia_decimal(COALESCE(sum(x.valor_entrada), 0), 'APURACAO', 'valrCreditoImpostoEntradas') || '</valrCreditoImpostoEntradas>' AS campo_03,
       '  <valrOutrosDebitos>' || telva_fis.gia_decimal(COALESCE(sum(x.outros_debitos), 0), 'APURACAO', 'valrOutrosDebitos') || '</valrOutrosDebitos>' AS campo_04,
       '  <valrOutrosCreditos>' || telva_fis.gia_decimal(COALESCE(sum(x.outros_creditos), 0), 'APURACAO', 'valrOutrosCreditos') || '</valrOutrosCreditos>' AS campo_05,
       '  <valrEstornoCreditos>' || telva_fis.gia_decimal(COALESCE(sum(x.estorno_credito), 0), 'APURACAO', 'valrEstornoCreditos') || '</valrEstornoCreditos>' AS campo_06,
       '  <valrEstornoDebitos>' || telva_fis.gia_decimal(COALESCE(sum(x.estorno_debito), 0), 'APURACAO', 'valrEstornoDebitos') || '</valrEstornoDebitos>' AS campo_07,
       '  <valrSaldoCredorPeriodoAnterior>' || telva_fis.gia_decimal(COALESCE(sum(x.saldo_credor_periodo_anterior), 0), 'APURACAO', 'valrSaldoCredorPeriodoAnterior') || '</valrSaldoCredorPeriodoAnterior>' AS campo_08,
       '  <valrSaldoCredorFimPeriodo>' || telva_fis.gia_decimal(COALESCE(sum(x.saldo_credor_transportar), 0), 'APURACAO', 'valrSaldoCredorFimPeriodo') || '</valrSaldoCredorFimPeriodo>' AS campo_09,
       '  <valrSaldoDevedorFimPeriodo>' || telva_fis.gia_decimal(COALESCE(sum(x.saldo_devedor), 0), 'APURACAO', 'valrSaldoDevedorFimPeriodo') || '</valrSaldoDevedorFimPeriodo>' AS campo_10,
       ' </APURACAO>' AS campo_11
  FROM (SELECT date_trunc('month', a.data_inicial) AS mes, a.valor_saida, a.valor_entrada, a.estorno_credito,
               a.estorno_debito, a.saldo_credor_periodo_anterior, a.saldo_credor_transportar, a.saldo_devedor,
               (SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
                  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                 WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0
/*GIA0210(R)       AND h.efd_gia = 1 GIA0210(R)*/
               ) AS outros_debitos,
               (SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
                  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                 WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0
/*GIA0210(R)       AND h.efd_gia = 1 GIA0210(R)*/
               ) AS outros_creditos
          FROM telva_fis.apuracao_icms a
         WHERE a.codigo_empresa = :codigo_empresa
           AND a.data_inicial = :data_inicial AND a.data_final = :data_final) x
 GROUP BY x.mes
 ORDER BY x.mes
