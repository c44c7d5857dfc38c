/* The ERP keeps no documents of the IPI adjustments (E531: COD_PART, COD_MOD, SER, SUB, NUM_DOC,
   DT_DOC, COD_ITEM, VL_AJ_ITEM, CHV_NFE): the query returns no row. */
SELECT /*PRG# 8819*/ 'E531' reg,
#include sem_dados_nove_campos
