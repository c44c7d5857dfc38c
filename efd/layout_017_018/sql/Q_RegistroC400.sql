/* The fiscal printers with sales of the period routed to C400 on the day of one of their Z
   readings: sales whose exit record names the printer, or that carry its series while their exit
   record names no equipment. A printer's day without a reading has no register to go under (the
   inconsistency report lists its sales). In the order of the printer code. */
#include registro_c400_impressoras
                 FROM telva_nfe.nota_fiscal n
                 LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
#include saidas_c400_do_periodo
                  AND (ns.sequencial_pdv = p.sequencial_pdv OR ns.sequencial_pdv IS NULL AND n.serie = p.serie_nota)
                  AND EXISTS (SELECT 1 FROM telva_fis.reducao_z z
                               WHERE z.sequencial_pdv = p.sequencial_pdv
                                 AND z.codigo_empresa = n.codigo_empresa
                                 AND z.data >= date_trunc('day', n.data_emissao)
                                 AND z.data < date_trunc('day', n.data_emissao) + INTERVAL '1 day'))
 ORDER BY p.codigo_pdv, p.sequencial_pdv
