/* FIXME: the rows of C791 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C791' reg,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st
  FROM dual
 WHERE false
