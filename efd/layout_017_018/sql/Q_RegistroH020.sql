/* FIXME: the rows of H020 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'H020' reg,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
