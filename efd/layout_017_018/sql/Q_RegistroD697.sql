/* FIXME: the rows of D697 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D697' reg,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms
  FROM dual
 WHERE false
