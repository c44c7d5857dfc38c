/* FIXME: the rows of K200 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K200' reg,
       CAST(NULL AS varchar) dt_est,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) ind_est,
       CAST(NULL AS varchar) cod_part
  FROM dual
 WHERE false
