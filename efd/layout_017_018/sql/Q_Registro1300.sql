/* The ERP keeps no data of register 1300: the query returns no row. */
SELECT /*PRG# 8819*/ '1300' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) dt_fech,
#include combustivel_sem_dados