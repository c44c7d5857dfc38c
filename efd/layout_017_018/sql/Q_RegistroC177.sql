/* FIXME: the rows of C177 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C177' reg,
       CAST(NULL AS varchar) cod_inf_item
  FROM dual
 WHERE false
