/* The ERP keeps no data of register 1926 (COD_OR, VL_OR, DT_VCTO, COD_REC, NUM_PROC, IND_PROC,
   PROC, TXT_COMPL, MES_REF): the query returns no row. */
SELECT /*PRG# 8819*/ '1926' reg,
#include sem_dados_nove_campos
