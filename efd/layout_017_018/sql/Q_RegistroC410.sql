/* FIXME: the rows of C410 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C410' reg,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins
  FROM dual
 WHERE false
