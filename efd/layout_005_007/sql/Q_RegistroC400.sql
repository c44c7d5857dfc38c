/* The fiscal printers with sales of the period. 007: by their series, on a day the company has a
   Z reading of the printer in the period, where the exit record names no equipment; or named by
   the exit records of the company's sales of the period. 005 and 006 read the exit record only
   for a sale of a series that no printer of the company carries: a printer comes by its series
   on the day of one of its readings, or by such a sale; it gives 20 characters of its serial
   number. */
SELECT /*PRG# 8819*/ 'C400' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       COALESCE(NULLIF(substr(p.modelo, 1, 20), ''), ' ') ecf_mod,
       COALESCE(NULLIF(substr(p.numero_serie, 1, CASE WHEN CAST(:leiaute AS varchar) IN ('005', '006') THEN 20 ELSE 21 END),
                       ''), ' ') ecf_fab,
       COALESCE(NULLIF(substr(p.codigo_pdv, 1, 3), ''), ' ') ecf_cx,
       p.sequencial_pdv
  FROM telva_fin.pdv p
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE EXISTS (SELECT 1
#include leituras_c400_pela_serie
                  AND (ns.sequencial_pdv IS NULL OR CAST(:leiaute AS varchar) IN ('005', '006')))
    OR EXISTS (SELECT 1
                 FROM telva_mat.nota_saida ns
                 JOIN telva_fis.v_nota_saida_icms s ON s.sequencial_nota = ns.sequencial_nota
                WHERE ns.sequencial_pdv = p.sequencial_pdv
                  AND (CAST(:leiaute AS varchar) = '007'
                       OR NOT EXISTS (SELECT 1 FROM telva_fin.pdv o
                                       WHERE o.codigo_empresa = p.codigo_empresa AND o.serie_nota = s.serie))
                  AND s.registro_efd = 'C400'
                  AND s.codigo_empresa = :codigo_empresa
                  AND s.data_emissao >= CAST(:data_inicial AS timestamp)
                  AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')
 ORDER BY p.sequencial_pdv
