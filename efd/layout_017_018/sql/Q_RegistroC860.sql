/* FIXME: the rows of C860 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C860' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) nr_sat,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) doc_ini,
       CAST(NULL AS varchar) doc_fim
  FROM dual
 WHERE false
