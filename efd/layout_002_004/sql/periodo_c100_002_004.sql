-- The query's nota_fiscal n is an invoice of the period that C100 writes: routed to C100, not of
-- model 02, entries dated by the later of entry and issue, exits by issue (its companies are the
-- query's condition).
   AND n.situacao <> 'D'
   AND n.registro_efd = 'C100'
   AND trim(n.modelo) <> '02'
   AND ((n.tipo_documento = 0
         AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
         AND greatest(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (n.tipo_documento = 1
            AND n.data_emissao >= :data_inicial
            AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
