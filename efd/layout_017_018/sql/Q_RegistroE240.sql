/* The ERP keeps no documents of the ICMS-ST adjustments (E240: COD_PART, COD_MOD, SER, SUB,
   NUM_DOC, DT_DOC, COD_ITEM, VL_AJ_ITEM, CHV_DOCE): the query returns no row. */
SELECT /*PRG# 8819*/ 'E240' reg,
#include sem_dados_nove_campos
