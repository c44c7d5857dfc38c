/* FIXME: the rows of H030 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'H030' reg,
       CAST(NULL AS varchar) vl_icms_op,
       CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st,
       CAST(NULL AS varchar) vl_fcp
  FROM dual
 WHERE false
