/* The ERP keeps no data of register B440: the query returns no row. */
SELECT /*PRG# 8819*/ 'B440' reg,
       CAST(NULL AS varchar) ind_oper,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) vl_cont_rt,
       CAST(NULL AS varchar) vl_bc_iss_rt,
       CAST(NULL AS varchar) vl_iss_rt
  FROM dual
 WHERE false
