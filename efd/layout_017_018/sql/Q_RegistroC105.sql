/* FIXME: the rows of C105 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C105' reg,
       CAST(NULL AS varchar) oper,
       CAST(NULL AS varchar) uf
  FROM dual
 WHERE false
