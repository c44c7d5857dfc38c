/* The ERP keeps no data of register C390: the query returns no row. */
SELECT /*PRG# 8819*/ 'C390' reg,
#include analitico_sem_dados
