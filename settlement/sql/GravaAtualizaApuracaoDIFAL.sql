/* The closings totals of one DIFAL state row, from its summary row. */
UPDATE telva_fis.apuracao_difal
   SET total_debito = :total_debito_imposto_difal, outro_debito = :outros_debitos_difal,
       total_credito = :total_credito_imposto_difal, outro_credito = :outros_credito_difal,
       estorno_credito = :estornos_credito_difal, estorno_debito = :estornos_debito_difal,
       saldo_devedor = :saldo_devedor_difal, imposto_recolher = :imposto_recolher_difal,
       saldo_credor_transportar = :saldocr_trans_seguinte_difal, deducao = :deducao_difal,
       valor_devolucao_difal = :devolucao_difal
 WHERE id_apuracao_difal = :chave
