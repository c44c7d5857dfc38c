-- The query's nota_fiscal n is of the period's days and routed to C100: entries by entry date,
-- exits by issue date (its company is the query's condition).
  AND n.situacao <> 'D'
  AND n.registro_efd = 'C100'
  AND ((n.tipo_documento = 0
        AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
        AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
       OR (n.tipo_documento = 1
           AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
