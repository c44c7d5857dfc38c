/* FIXME: the rows of C110 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C110' reg,
       CAST(NULL AS varchar) cod_inf,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
