/* FIXME: the rows of D110 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D110' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) vl_serv,
       CAST(NULL AS varchar) vl_out
  FROM dual
 WHERE false
