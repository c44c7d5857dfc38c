/* The ERP keeps no data of register C320: the query returns no row. */
SELECT /*PRG# 8819*/ 'C320' reg,
#include analitico_sem_dados
