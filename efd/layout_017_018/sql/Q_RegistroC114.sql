/* FIXME: the rows of C114 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C114' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ecf_fab,
       CAST(NULL AS varchar) ecf_cx,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc
  FROM dual
 WHERE false
