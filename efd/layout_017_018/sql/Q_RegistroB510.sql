/* FIXME: the rows of B510 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'B510' reg,
       CAST(NULL AS varchar) ind_prof,
       CAST(NULL AS varchar) ind_esc,
       CAST(NULL AS varchar) ind_soc,
       CAST(NULL AS varchar) cpf,
       CAST(NULL AS varchar) nome
  FROM dual
 WHERE false
