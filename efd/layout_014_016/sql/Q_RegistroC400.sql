/* The fiscal printers with sales of the period routed to C400 on the day of one of their Z
   readings: sales whose exit record names the printer, or that carry its series while their exit
   record names no equipment. A printer's day without a reading has no register to go under (the
   inconsistency report lists its sales). In the order of the printer code. */
#include registro_c400_impressoras
                 FROM telva_fis.reducao_z z
                 JOIN telva_nfe.nota_fiscal n ON n.tipo_documento = 1
                                             AND n.data_emissao >= date_trunc('day', z.data)
                                             AND n.data_emissao < date_trunc('day', z.data) + INTERVAL '1 day'
                 LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
                WHERE z.sequencial_pdv = p.sequencial_pdv
                  AND z.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
                  AND z.data >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND z.data < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                  AND n.situacao <> 'D'
                  AND n.registro_efd = 'C400'
                  AND n.serie = p.serie_nota
                  AND ns.sequencial_pdv IS NULL)
    OR EXISTS (SELECT 1
                 FROM telva_nfe.nota_fiscal n
                 JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
                 JOIN telva_fis.reducao_z z ON z.sequencial_pdv = p.sequencial_pdv
                                           AND z.data >= date_trunc('day', n.data_emissao)
                                           AND z.data < date_trunc('day', n.data_emissao) + INTERVAL '1 day'
                WHERE ns.sequencial_pdv = p.sequencial_pdv
                  AND n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
                  AND z.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
                  AND n.tipo_documento = 1
                  AND n.situacao <> 'D'
                  AND n.registro_efd = 'C400'
                  AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
 ORDER BY p.codigo_pdv, p.sequencial_pdv
