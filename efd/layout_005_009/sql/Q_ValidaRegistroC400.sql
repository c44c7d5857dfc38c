/* ECF sales of the companies of the file in the period whose series no fiscal printer carries:
   one row per exit note. */
SELECT /*PRG# 8819*/ DISTINCT n.sequencial_nota sequencial_nota_saida
  FROM telva_nfe.nota_fiscal n
 WHERE n.codigo_empresa IN (
#include empresas_do_arquivo
                        )
   AND n.tipo_documento = 1
   AND n.registro_efd = 'C400'
   AND n.data_emissao >= :data_inicial
   AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv p WHERE p.serie_nota = n.serie)
 ORDER BY 1
