/* The periods exit items, summed by UF, of the consolidated companies. */
SELECT v.uf,
#include resumo_itens_somas
#include itens_saida_periodo
 GROUP BY v.uf ORDER BY v.uf
