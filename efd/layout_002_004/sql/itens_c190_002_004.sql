-- The items that C190 groups: those of the invoices of the file's companies routed to C100, not
-- of model 02, entries dated by the later of entry and issue, exits by issue; situations 02 to
-- 05 have no analytical record.
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal IN (SELECT n.id_nota_fiscal
                                     FROM telva_nfe.nota_fiscal n
                                    WHERE n.codigo_empresa = ANY (CAST(:empresas AS integer[]))
                                      AND n.situacao <> 'D'
                                      AND n.registro_efd = 'C100'
                                      AND trim(n.modelo) <> '02'
                                      AND ((n.tipo_documento = 0
                                            AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
                                            AND greatest(n.data_saida_entrada, n.data_emissao)
                                                < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                                           OR (n.tipo_documento = 1
                                               AND n.data_emissao >= :data_inicial
                                               AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')))
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
