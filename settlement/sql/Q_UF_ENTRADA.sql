/* The periods entry items, summed by UF, of the consolidated companies. */
SELECT v.uf,
#include resumo_itens_somas
#include itens_entrada_periodo
 GROUP BY v.uf ORDER BY v.uf
