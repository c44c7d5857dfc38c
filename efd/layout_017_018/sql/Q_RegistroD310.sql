/* The ERP keeps no data of register D310: the query returns no row. */
SELECT /*PRG# 8819*/ 'D310' reg,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
