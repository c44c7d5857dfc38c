/* ECF sales of the period whose series no fiscal printer carries: one row per exit document. */
SELECT /*PRG# 8819*/ DISTINCT n.sequencial_nota sequencial_nota_saida
  FROM telva_nfe.nota_fiscal n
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
   AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv p WHERE p.serie_nota = n.serie)
 ORDER BY 1
