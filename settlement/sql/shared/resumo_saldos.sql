/* The balances of the figures of resumo_base (alias b): debit balance, tax to pay after the
   deductions and the credit carried to the next period, of ICMS and of IPI. */
       GREATEST(b.total_debito_imposto_icms - b.total_credito_imposto_icms, 0) AS saldo_devedor_icms,
       GREATEST(b.total_debito_imposto_icms - b.total_credito_imposto_icms - b.deducao_icms, 0) AS imposto_recolher_icms,
       GREATEST(-(b.total_debito_imposto_icms - b.total_credito_imposto_icms - b.deducao_icms), 0)
         AS saldocr_trans_seguinte_icms,
       GREATEST(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi, 0) AS saldo_devedor_ipi,
       GREATEST(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi, 0) - b.deducao_ipi AS imposto_recolher_ipi,
       GREATEST(-(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi), 0) AS saldocr_trans_seguinte_ipi
