/* The computed totals and the payment data of one DIFAL row of a partial settlement, from its
   summary row; the revenue code stays text. */
UPDATE telva_fis.apuracao_difal
   SET total_debito = :total_debito_imposto_difal, outro_debito = :outros_debitos_difal,
       total_credito = :total_credito_imposto_difal, outro_credito = :outros_credito_difal,
       estorno_credito = :estornos_credito_difal, estorno_debito = :estornos_debito_difal,
       saldo_devedor = :saldo_devedor_difal, imposto_recolher = :imposto_recolher_difal,
       saldo_credor_transportar = :saldocr_trans_seguinte_difal, deducao = :deducao_difal,
       valor_devolucao_difal = :devolucao_difal, id_tabela_obrigacao_icms = :id_tabela_obrigacao_icms,
       codigo_receita_efd = :codigo_receita_efd, data_vencimento_recolher = :data_vencimento_recolher
 WHERE id_apuracao_difal = :chave
