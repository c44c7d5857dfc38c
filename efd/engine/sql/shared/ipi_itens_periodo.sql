-- The items with IPI of the period's C100 invoices of the company group (the rows E510 sums per
-- CFOP and CST, and E520 compares its stored debits and credits with): items with IPI, of invoices
-- not cancelled or denied; entries by the later of entry and issue date, exits by issue date.
  SELECT i.cfop, i.cst_ipi, i.valor_contabil, i.base_calculo_ipi, i.valor_ipi vlr_ipi_item
    FROM telva_nfe.nota_fiscal n
    JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT x.codigo_empresa
                                         FROM telva_fis.empresa x
                                         JOIN telva_fis.empresa e ON trim(e.cgc) = trim(x.cgc)
                                                                 AND trim(e.inscricao_estadual) = trim(x.inscricao_estadual)
                                        WHERE e.codigo_empresa = :codigo_empresa))
     AND n.situacao <> 'D'
     AND n.registro_efd = 'C100'
     AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND i.valor_ipi > 0 AND i.aliquota_ipi > 0
     AND ((n.tipo_documento = 0
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (n.tipo_documento = 1
              AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
