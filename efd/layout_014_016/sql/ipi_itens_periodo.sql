-- Layouts 010 to 016: the items with IPI of the period's C100 invoices of the layout's companies
-- (the rows E510 sums per CFOP and CST, and E520 compares its stored debits and credits with),
-- of invoices neither cancelled nor denied; entries by the later of entry and issue date, exits
-- by issue date.
  SELECT v.cfop, v.cst_ipi, v.valor_contabil, v.base_calculo_ipi, v.vlr_ipi_item
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
         < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
  UNION ALL
  SELECT v.cfop, v.cst_ipi, v.valor_contabil, v.base_calculo_ipi, v.vlr_ipi_item
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
