-- The invoices that C100 writes, as the condition on the query's nota_fiscal n: those of the
-- file's companies (:empresas, an array, so that the planner expects the period's invoices and
-- reads them in one pass: as a join to the list it guessed a few, fetched one by one)
-- routed to C100, not of model 02, entries dated by the later of entry and issue, exits by issue.
 WHERE n.codigo_empresa = ANY (CAST(:empresas AS integer[]))
   AND n.situacao <> 'D'
   AND n.registro_efd = 'C100'
   AND trim(n.modelo) <> '02'
   AND ((n.tipo_documento = 0
         AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
         AND greatest(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (n.tipo_documento = 1
            AND n.data_emissao >= :data_inicial
            AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
