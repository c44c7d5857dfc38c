/* The closings totals of one ICMS-ST state row, from its summary row. */
UPDATE telva_fis.apuracao_icms_st
   SET total_debito = :total_debito_imposto_icms, outro_debito = :outros_debitos_icms,
       total_credito = :total_credito_imposto_icms, outro_credito = :outros_credito_icms,
       estorno_credito = :estornos_credito_icms, estorno_debito = :estornos_debito_icms,
       saldo_devedor = :saldo_devedor_icms, imposto_recolher = :imposto_recolher_icms,
       saldo_credor_transportar = :saldocr_trans_seguinte_icms, deducao = :deducao_icms
 WHERE id_apuracao_icms_st = :chave
