/* FIXME: the rows of C310 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C310' reg,
       CAST(NULL AS varchar) num_doc_canc
  FROM dual
 WHERE false
