/* Exit documents of the period routed to C400 whose series no fiscal printer carries: one row
   per document. */
SELECT DISTINCT /*PRG# 8819*/ s.sequencial_nota_saida
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND s.registro_efd = 'C400'
   AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv p WHERE p.serie_nota = s.serie)
 ORDER BY 1
