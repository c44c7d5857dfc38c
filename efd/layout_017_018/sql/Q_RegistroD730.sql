/* The ERP keeps no data of register D730: the query returns no row. */
SELECT /*PRG# 8819*/ 'D730' reg,
#include analitico_sem_dados
