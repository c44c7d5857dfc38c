/* The fiscal printers with sales of the file's companies in the period routed to C400: sales whose
   exit record names the printer, or that carry its series on a day of one of its Z readings while
   their exit record names no equipment. The serial number has the size of the layout's guide: 20
   characters up to layout 006, 21 from 007. */
SELECT /*PRG# 8819*/ 'C400' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       substr(p.modelo, 1, 20) ecf_mod,
       substr(p.numero_serie, 1, CASE WHEN CAST(:leiaute AS varchar) <= '006' THEN 20 ELSE 21 END) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       p.sequencial_pdv
  FROM telva_fin.pdv p
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE EXISTS (SELECT 1
                 FROM telva_nfe.nota_fiscal n
                 LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
                WHERE n.codigo_empresa IN (
#include empresas_do_arquivo
                                          )
                  AND n.tipo_documento = 1
                  AND n.situacao <> 'D'
                  AND n.registro_efd = 'C400'
                  AND n.data_emissao >= :data_inicial
                  AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                  AND (ns.sequencial_pdv = p.sequencial_pdv
                       OR ns.sequencial_pdv IS NULL AND n.serie = p.serie_nota
                          AND EXISTS (SELECT 1 FROM telva_fis.reducao_z z
                                       WHERE z.sequencial_pdv = p.sequencial_pdv
                                         AND z.codigo_empresa = n.codigo_empresa
                                         AND z.data >= date_trunc('day', n.data_emissao)
                                         AND z.data < date_trunc('day', n.data_emissao) + INTERVAL '1 day')))
 ORDER BY p.codigo_pdv, p.sequencial_pdv
