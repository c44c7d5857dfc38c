/* FIXME: the rows of K290 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K290' reg,
       CAST(NULL AS varchar) dt_ini_op,
       CAST(NULL AS varchar) dt_fin_op,
       CAST(NULL AS varchar) cod_doc_op
  FROM dual
 WHERE false
