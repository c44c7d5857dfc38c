/* The periods entry items, summed by CFOP, of the consolidated companies. */
SELECT v.cfop,
#include resumo_itens_somas
#include itens_entrada_periodo
 GROUP BY v.cfop ORDER BY v.cfop
