-- The invoices of the period routed to C100, as the condition on the query's nota_fiscal n:
-- entries by entry date and exits by issue date, of the companies with the CNPJ and state
-- registration of the settlement's (the company scope is an array, so that the planner expects
-- the period's notes).
WHERE n.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa))
  AND n.situacao <> 'D'
  AND n.registro_efd = 'C100'
  AND ((n.tipo_documento = 0
        AND n.data_saida_entrada >= :data_inicial
        AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
       OR (n.tipo_documento = 1
           AND n.data_emissao >= :data_inicial
           AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
