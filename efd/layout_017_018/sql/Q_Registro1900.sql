/* The ERP keeps no data of register 1900: the query returns no row. */
SELECT /*PRG# 8819*/ '1900' reg,
       CAST(NULL AS varchar) ind_apur_icms,
       CAST(NULL AS varchar) descr_compl_out_apur
  FROM dual
 WHERE false
