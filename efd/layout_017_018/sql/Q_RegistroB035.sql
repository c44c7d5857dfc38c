/* The ERP keeps no data of register B035: the query returns no row. */
SELECT /*PRG# 8819*/ 'B035' reg,
       CAST(NULL AS varchar) vl_cont_p,
       CAST(NULL AS varchar) vl_bc_iss_p,
       CAST(NULL AS varchar) aliq_iss,
       CAST(NULL AS varchar) vl_iss_p,
       CAST(NULL AS varchar) vl_isnt_iss_p,
       CAST(NULL AS varchar) cod_serv
  FROM dual
 WHERE false
