/* The ERP keeps no data of register C320: the query returns no row. */
SELECT /*PRG# 8819*/ 'C320' reg,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_opr,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_red_bc,
       CAST(NULL AS varchar) cod_obs
  FROM dual
 WHERE false
