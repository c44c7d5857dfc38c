/* FIXME: the rows of C591 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C591' reg,
       CAST(NULL AS varchar) vl_fcp_op,
       CAST(NULL AS varchar) vl_fcp_st
  FROM dual
 WHERE false
