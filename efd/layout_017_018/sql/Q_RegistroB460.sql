/* The ERP keeps no data of register B460: the query returns no row. */
SELECT /*PRG# 8819*/ 'B460' reg,
       CAST(NULL AS varchar) ind_ded,
       CAST(NULL AS varchar) vl_ded,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) cod_inf_obs,
       CAST(NULL AS varchar) ind_obr
  FROM dual
 WHERE false
