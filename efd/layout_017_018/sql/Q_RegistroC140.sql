/* FIXME: the rows of C140 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C140' reg,
       CAST(NULL AS varchar) ind_emit,
       CAST(NULL AS varchar) ind_tit,
       CAST(NULL AS varchar) desc_tit,
       CAST(NULL AS varchar) num_tit,
       CAST(NULL AS varchar) qtd_parc,
       CAST(NULL AS varchar) vl_tit
  FROM dual
 WHERE false
