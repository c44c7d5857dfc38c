-- The C400 sales of the company on a day with a Z reading of printer p in the period, by the
-- printer's series: exits s with their exit record ns and the reading z.
                 FROM telva_fis.v_nota_saida_icms s
                 LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = s.sequencial_nota
                 JOIN telva_fis.reducao_z z ON z.sequencial_pdv = p.sequencial_pdv
                                           AND z.data >= date_trunc('day', s.data_emissao)
                                           AND z.data < date_trunc('day', s.data_emissao) + INTERVAL '1 day'
                WHERE s.registro_efd = 'C400'
                  AND s.serie = p.serie_nota
                  AND z.codigo_empresa = :codigo_empresa
                  AND z.data >= CAST(:data_inicial AS timestamp)
                  AND z.data < CAST(:data_final AS timestamp) + INTERVAL '1 day'
