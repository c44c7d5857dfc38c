/* FIXME: the rows of C172 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C172' reg,
       CAST(NULL AS varchar) vl_bc_issqn,
       CAST(NULL AS varchar) aliq_issqn,
       CAST(NULL AS varchar) vl_issqn
  FROM dual
 WHERE false
