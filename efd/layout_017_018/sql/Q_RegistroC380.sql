/* The ERP keeps no data of register C380: the query returns no row. */
SELECT /*PRG# 8819*/ 'C380' reg,
#include conversao_icms_st_campos
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_compl,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop
  FROM dual
 WHERE false
