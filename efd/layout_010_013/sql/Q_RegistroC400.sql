/* The fiscal printers with sales of the period on a day the company has a Z reading of the
   printer: by their series, where the exit record names no equipment, or named by the exit
   records of the company's sales. A printer's day without a reading has no register to go under
   (the inconsistency report lists its sales). */
SELECT /*PRG# 8819*/ 'C400' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       COALESCE(NULLIF(substr(p.modelo, 1, 20), ''), ' ') ecf_mod,
       COALESCE(NULLIF(substr(p.numero_serie, 1, 21), ''), ' ') ecf_fab,
       COALESCE(NULLIF(substr(p.codigo_pdv, 1, 3), ''), ' ') ecf_cx,
       p.sequencial_pdv
  FROM telva_fin.pdv p
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE EXISTS (SELECT 1
#include leituras_c400_pela_serie
                  AND ns.sequencial_pdv IS NULL)
    OR EXISTS (SELECT 1
                 FROM telva_mat.nota_saida ns
                 JOIN telva_fis.v_nota_saida_icms s ON s.sequencial_nota = ns.sequencial_nota
                 JOIN telva_fis.reducao_z z ON z.sequencial_pdv = p.sequencial_pdv
                                           AND z.data >= date_trunc('day', s.data_emissao)
                                           AND z.data < date_trunc('day', s.data_emissao) + INTERVAL '1 day'
                WHERE ns.sequencial_pdv = p.sequencial_pdv
                  AND s.registro_efd = 'C400'
                  AND s.codigo_empresa = :codigo_empresa
                  AND z.codigo_empresa = :codigo_empresa
                  AND s.data_emissao >= CAST(:data_inicial AS timestamp)
                  AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')
 ORDER BY p.sequencial_pdv
