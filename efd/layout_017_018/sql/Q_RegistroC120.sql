/* FIXME: the rows of C120 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C120' reg,
       CAST(NULL AS varchar) cod_doc_imp,
       CAST(NULL AS varchar) num_doc_imp,
       CAST(NULL AS varchar) pis_imp,
       CAST(NULL AS varchar) cofins_imp,
       CAST(NULL AS varchar) num_acdraw
  FROM dual
 WHERE false
