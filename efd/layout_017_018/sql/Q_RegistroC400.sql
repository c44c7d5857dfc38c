/* The fiscal printers with sales of the period routed to C400 on the day of one of their Z
   readings: sales whose exit record names the printer, or that carry its series while their exit
   record names no equipment. A printer's day without a reading has no register to go under (the
   inconsistency report lists its sales). In the order of the printer code. */
SELECT /*PRG# 8819*/ 'C400' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       substr(p.modelo, 1, 20) ecf_mod,
       substr(p.numero_serie, 1, 21) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       p.sequencial_pdv
  FROM telva_fin.pdv p
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE EXISTS (SELECT 1
                 FROM telva_nfe.nota_fiscal n
                 LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
                WHERE n.codigo_empresa IN (SELECT e.codigo_empresa
                                             FROM telva_fis.empresa e
                                             JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                                     AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                            WHERE x.codigo_empresa = :codigo_empresa)
                  AND n.tipo_documento = 1
                  AND n.situacao <> 'D'
                  AND n.registro_efd = 'C400'
                  AND n.data_emissao >= :data_inicial
                  AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                  AND (ns.sequencial_pdv = p.sequencial_pdv OR ns.sequencial_pdv IS NULL AND n.serie = p.serie_nota)
                  AND EXISTS (SELECT 1 FROM telva_fis.reducao_z z
                               WHERE z.sequencial_pdv = p.sequencial_pdv
                                 AND z.codigo_empresa = n.codigo_empresa
                                 AND z.data >= date_trunc('day', n.data_emissao)
                                 AND z.data < date_trunc('day', n.data_emissao) + INTERVAL '1 day'))
 ORDER BY p.codigo_pdv, p.sequencial_pdv
