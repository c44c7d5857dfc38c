-- The documents of the period routed to C100, as the condition on the query's nota_fiscal n:
-- entries by entry date and exits by issue date, of the layout's companies (an array, so that the
-- planner expects the period's documents).
WHERE n.codigo_empresa = ANY (ARRAY(SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa,
                                                                     CAST(:leiaute AS varchar))))
  AND n.situacao <> 'D'
  AND n.registro_efd = 'C100'
  AND ((n.tipo_documento = 0
        AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
        AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
       OR (n.tipo_documento = 1
           AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
