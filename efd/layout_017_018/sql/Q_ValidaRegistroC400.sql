/* ECF sales of the period whose series no fiscal printer carries: one row per exit document. */
SELECT /*PRG# 8819*/ DISTINCT n.sequencial_nota sequencial_nota_saida
  FROM telva_nfe.nota_fiscal n
#include saidas_c400_do_periodo
   AND NOT EXISTS (SELECT 1 FROM telva_fin.pdv p WHERE p.serie_nota = n.serie)
 ORDER BY 1
