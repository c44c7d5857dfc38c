/* FIXME: the rows of E510 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E510' reg,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) cst_ipi,
       CAST(NULL AS varchar) vl_cont_ipi,
       CAST(NULL AS varchar) vl_bc_ipi,
       CAST(NULL AS varchar) vl_ipi
  FROM dual
 WHERE false
