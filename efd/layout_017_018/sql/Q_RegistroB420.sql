/* The ERP keeps no data of register B420: the query returns no row. */
SELECT /*PRG# 8819*/ 'B420' reg,
       CAST(NULL AS varchar) vl_cont,
       CAST(NULL AS varchar) vl_bc_iss,
       CAST(NULL AS varchar) aliq_iss,
       CAST(NULL AS varchar) vl_isnt_iss,
       CAST(NULL AS varchar) vl_iss,
       CAST(NULL AS varchar) cod_serv
  FROM dual
 WHERE false
