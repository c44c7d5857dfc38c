/* The ERP keeps no data of register D760: the query returns no row. */
SELECT /*PRG# 8819*/ 'D760' reg,
#include analitico_sem_dados
