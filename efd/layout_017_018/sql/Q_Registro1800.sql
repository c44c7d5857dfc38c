/* The ERP keeps no data of register 1800: the query returns no row. */
SELECT /*PRG# 8819*/ '1800' reg,
       CAST(NULL AS varchar) vl_carga,
       CAST(NULL AS varchar) vl_pass,
       CAST(NULL AS varchar) vl_fat,
       CAST(NULL AS varchar) ind_rat,
       CAST(NULL AS varchar) vl_icms_ant,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms_apur,
       CAST(NULL AS varchar) vl_bc_icms_apur,
       CAST(NULL AS varchar) vl_dif
  FROM dual
 WHERE false
