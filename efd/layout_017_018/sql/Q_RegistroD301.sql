/* FIXME: the rows of D301 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D301' reg,
       CAST(NULL AS varchar) num_doc_canc
  FROM dual
 WHERE false
