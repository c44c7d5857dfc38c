/* The ERP keeps no data of register C815: the query returns no row. */
SELECT /*PRG# 8819*/ 'C815' reg,
#include conversao_icms_st_campos
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_compl
  FROM dual
 WHERE false
