/* The ERP keeps no data of register 1310: the query returns no row. */
SELECT /*PRG# 8819*/ '1310' reg,
       CAST(NULL AS varchar) num_tanque,
#include combustivel_sem_dados