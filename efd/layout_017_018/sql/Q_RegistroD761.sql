/* FIXME: the rows of D761 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D761' reg,
       CAST(NULL AS varchar) vl_fcp_op
  FROM dual
 WHERE false
