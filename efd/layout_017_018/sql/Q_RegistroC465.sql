/* FIXME: the rows of C465 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C465' reg,
       CAST(NULL AS varchar) chv_cfe,
       CAST(NULL AS varchar) num_ccf
  FROM dual
 WHERE false
