-- The invoices that C100 writes, as the condition on the query's nota_fiscal n: those of the
-- file's companies routed to C100, not of model 02, with items, entries dated by the later of
-- entry and issue, exits by issue.
         WHERE n.codigo_empresa = ANY (ARRAY(SELECT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1))
           AND n.situacao <> 'D'
           AND n.registro_efd = 'C100'
           AND trim(n.modelo) <> '02'
           AND ((n.tipo_documento = 0
                 AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
                 AND greatest(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (n.tipo_documento = 1
                    AND n.data_emissao >= :data_inicial
                    AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
