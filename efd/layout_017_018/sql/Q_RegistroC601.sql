/* FIXME: the rows of C601 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C601' reg,
       CAST(NULL AS varchar) num_doc_canc
  FROM dual
 WHERE false
