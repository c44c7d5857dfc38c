/* The ERP keeps no data of register 1800 (VL_CARGA, VL_PASS, VL_FAT, IND_RAT, VL_ICMS_ANT,
   VL_BC_ICMS, VL_ICMS_APUR, VL_BC_ICMS_APUR, VL_DIF): the query returns no row. */
SELECT /*PRG# 8819*/ '1800' reg,
#include sem_dados_nove_campos
