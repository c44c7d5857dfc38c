/* FIXME: the rows of B500 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'B500' reg,
       CAST(NULL AS varchar) vl_rec,
       CAST(NULL AS varchar) qtd_prof,
       CAST(NULL AS varchar) vl_or
  FROM dual
 WHERE false
