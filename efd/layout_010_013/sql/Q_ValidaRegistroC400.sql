/* Fiscal-printer sales of the period whose series no equipment carries (a note without series
   included), one row per exit note, whatever equipment its exit record names. */
SELECT /*PRG# 8819*/ s.sequencial_nota sequencial_nota_saida, s.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.codigo_empresa = :codigo_empresa
   AND s.registro_efd = 'C400'
   AND s.data_emissao >= CAST(:data_inicial AS timestamp)
   AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv p WHERE p.serie_nota = s.serie)
 GROUP BY s.sequencial_nota, s.id_nota_fiscal
 ORDER BY 1
