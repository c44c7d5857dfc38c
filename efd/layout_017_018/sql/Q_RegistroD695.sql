/* The ERP keeps no data of register D695: the query returns no row. */
SELECT /*PRG# 8819*/ 'D695' reg,
#include consolidacao_sem_dados
