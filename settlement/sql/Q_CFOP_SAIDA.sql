/* The periods exit items, summed by CFOP, of the consolidated companies. */
SELECT v.cfop,
#include resumo_itens_somas
#include itens_saida_periodo
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
 GROUP BY v.cfop ORDER BY v.cfop
