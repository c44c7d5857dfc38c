/* The totals of a partial settlement row from its summary, with its year and month. */
UPDATE telva_fis.apuracao_icms
   SET saldo_credor_periodo_anterior = :saldo_credor_icms, saldo_credor_transportar = :saldocr_trans_seguinte_icms,
       total_debito = :total_debito_imposto_icms, total_credito = :total_credito_imposto_icms,
       saldo_devedor = :saldo_devedor_icms, imposto_recolher = :imposto_recolher_icms, deducao = :deducao_icms,
       estorno_credito = :estornos_credito_icms, estorno_debito = :estornos_debito_icms,
       valor_saida = :valor_imposto_icms_debito, valor_entrada = :valor_imposto_icms_credito,
       ano = EXTRACT(YEAR FROM data_inicial), mes = EXTRACT(MONTH FROM data_inicial)
 WHERE id_apuracao_icms = :id_apuracao_icms
