/* FIXME: the rows of C190 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C190' reg,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_opr,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st,
       CAST(NULL AS varchar) vl_red_bc,
       CAST(NULL AS varchar) vl_ipi,
       CAST(NULL AS varchar) cod_obs
  FROM dual
 WHERE false
