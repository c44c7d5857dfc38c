/* FIXME: the rows of C130 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C130' reg,
       CAST(NULL AS varchar) vl_serv_nt,
       CAST(NULL AS varchar) vl_bc_issqn,
       CAST(NULL AS varchar) vl_issqn,
       CAST(NULL AS varchar) vl_bc_irrf,
       CAST(NULL AS varchar) vl_irrf,
       CAST(NULL AS varchar) vl_bc_prev,
       CAST(NULL AS varchar) vl_prev
  FROM dual
 WHERE false
