/* The ERP keeps no data of register C700: the query returns no row. */
SELECT /*PRG# 8819*/ 'C700' reg,
#include consolidacao_sem_dados
