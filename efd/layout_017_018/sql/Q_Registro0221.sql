/* FIXME: the rows of 0221 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0221' reg,
       CAST(NULL AS varchar) cod_item_atomico,
       CAST(NULL AS varchar) qtd_contida
  FROM dual
 WHERE false
