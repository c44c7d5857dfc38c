/* FIXME: the rows of C191 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C191' reg,
       CAST(NULL AS varchar) vl_fcp_op,
       CAST(NULL AS varchar) vl_fcp_st,
       CAST(NULL AS varchar) vl_fcp_ret
  FROM dual
 WHERE false
