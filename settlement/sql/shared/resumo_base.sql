/* The ICMS and IPI settlement figures of the CTEs documentos d, ajustes_icms ai, ajustes_ipi
   ap and anterior an (the credit brought forward), with the totals of debit and credit. */
  SELECT d.icms_saidas AS valor_imposto_icms_debito, d.ipi_saidas AS valor_imposto_ipi_debito,
         d.icms_entradas AS valor_imposto_icms_credito, d.ipi_entradas AS valor_imposto_ipi_credito,
         ai.outros_debitos AS outros_debitos_icms, ai.estornos_credito AS estornos_credito_icms,
         ai.outros_credito AS outros_credito_icms, ai.estornos_debito AS estornos_debito_icms,
         ai.deducao AS deducao_icms,
         ap.outros_debitos AS outros_debitos_ipi, ap.estornos_credito AS estornos_credito_ipi,
         ap.outros_credito AS outros_credito_ipi, ap.estornos_debito AS estornos_debito_ipi,
         ap.deducao AS deducao_ipi,
         an.icms AS saldo_credor_icms, an.ipi AS saldo_credor_ipi,
         d.icms_saidas + ai.outros_debitos + ai.estornos_credito AS total_debito_imposto_icms,
         d.icms_entradas + ai.outros_credito + ai.estornos_debito AS subtotal_icms,
         d.icms_entradas + ai.outros_credito + ai.estornos_debito + an.icms AS total_credito_imposto_icms,
         d.ipi_saidas + ap.outros_debitos + ap.estornos_credito AS total_debito_imposto_ipi,
         d.ipi_entradas + ap.outros_credito + ap.estornos_debito AS subtotal_ipi,
         d.ipi_entradas + ap.outros_credito + ap.estornos_debito + an.ipi AS total_credito_imposto_ipi
    FROM documentos d, ajustes_icms ai, ajustes_ipi ap, anterior an
