/* The ERP keeps no data of register 1923 (COD_PART, COD_MOD, SER, SUB, NUM_DOC, DT_DOC, COD_ITEM,
   VL_AJ_ITEM, CHV_DOCE): the query returns no row. */
SELECT /*PRG# 8819*/ '1923' reg,
#include sem_dados_nove_campos
