/* FIXME: the rows of 1710 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1710' reg,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin
  FROM dual
 WHERE false
