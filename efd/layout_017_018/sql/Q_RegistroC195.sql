/* FIXME: the rows of C195 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C195' reg,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
