/* FIXME: the rows of 1370 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1370' reg,
       CAST(NULL AS varchar) num_bico,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) num_tanque
  FROM dual
 WHERE false
