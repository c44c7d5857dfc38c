/* FIXME: the rows of C171 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C171' reg,
       CAST(NULL AS varchar) num_tanque,
       CAST(NULL AS varchar) qtde
  FROM dual
 WHERE false
