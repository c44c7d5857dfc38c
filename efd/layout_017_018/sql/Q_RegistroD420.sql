/* The ERP keeps no data of register D420: the query returns no row. */
SELECT /*PRG# 8819*/ 'D420' reg,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
