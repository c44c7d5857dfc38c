/* The ERP keeps no documents of the DIFAL/FCP adjustments (E313: COD_PART, COD_MOD, SER, SUB,
   NUM_DOC, CHV_DOCE, DT_DOC, COD_ITEM, VL_AJ_ITEM): the query returns no row. */
SELECT /*PRG# 8819*/ 'E313' reg,
#include sem_dados_nove_campos
