/* The ERP keeps no data of register C185: the query returns no row. */
SELECT /*PRG# 8819*/ 'C185' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
#include conversao_icms_st_campos
       CAST(NULL AS varchar) vl_unit_fcp_st_conv_compl
  FROM dual
 WHERE false
