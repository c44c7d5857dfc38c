/* The ERP keeps no data of register C321 (COD_ITEM, QTD, UNID, VL_ITEM, VL_DESC, VL_BC_ICMS,
   VL_ICMS, VL_PIS, VL_COFINS): the query returns no row. */
SELECT /*PRG# 8819*/ 'C321' reg,
#include sem_dados_nove_campos
