-- The invoices of the period routed to C100, as the condition on the query's nota_fiscal n: of
-- the settlement's company alone, entries by entry date and exits by issue date.
 WHERE n.codigo_empresa = :codigo_empresa
   AND n.situacao <> 'D'
   AND n.registro_efd = 'C100'
   AND ((n.tipo_documento = 0
         AND n.data_saida_entrada >= :data_inicial
         AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (n.tipo_documento = 1
            AND n.data_emissao >= :data_inicial
            AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
