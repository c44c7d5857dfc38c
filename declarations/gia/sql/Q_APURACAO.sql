/*PRG# 9132*/
-- Mato Grosso, settlement section: the settlement rows of the period exact dates, per month.
SELECT ' <APURACAO>' AS campo_00,
       '  <mesReferencia>' || to_char(x.mes, 'MM') || '</mesReferencia>' AS campo_01,
       '  <valrDebitoImpostoSaidas>' || to_char(COALESCE(sum(x.valor_saida), 0), 'FM9999999999999990.00') || '</valrDebitoImpostoSaidas>' AS campo_02,
       '  <valrCreditoImpostoEntradas>' || to_char(COALESCE(sum(x.valor_entrada), 0), 'FM9999999999999990.00') || '</valrCreditoImpostoEntradas>' AS campo_03,
       '  <valrOutrosDebitos>' || to_char(COALESCE(sum(x.outros_debitos), 0), 'FM9999999999999990.00') || '</valrOutrosDebitos>' AS campo_04,
       '  <valrOutrosCreditos>' || to_char(COALESCE(sum(x.outros_creditos), 0), 'FM9999999999999990.00') || '</valrOutrosCreditos>' AS campo_05,
       '  <valrEstornoCreditos>' || to_char(COALESCE(sum(x.estorno_credito), 0), 'FM9999999999999990.00') || '</valrEstornoCreditos>' AS campo_06,
       '  <valrEstornoDebitos>' || to_char(COALESCE(sum(x.estorno_debito), 0), 'FM9999999999999990.00') || '</valrEstornoDebitos>' AS campo_07,
       '  <valrSaldoCredorPeriodoAnterior>' || to_char(COALESCE(sum(x.saldo_credor_periodo_anterior), 0), 'FM9999999999999990.00') || '</valrSaldoCredorPeriodoAnterior>' AS campo_08,
       '  <valrSaldoCredorFimPeriodo>' || to_char(COALESCE(sum(x.saldo_credor_transportar), 0), 'FM9999999999999990.00') || '</valrSaldoCredorFimPeriodo>' AS campo_09,
       '  <valrSaldoDevedorFimPeriodo>' || to_char(COALESCE(sum(x.saldo_devedor), 0), 'FM9999999999999990.00') || '</valrSaldoDevedorFimPeriodo>' AS campo_10,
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
