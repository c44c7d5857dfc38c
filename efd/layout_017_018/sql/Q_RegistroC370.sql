/* FIXME: the rows of C370 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C370' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) vl_desc
  FROM dual
 WHERE false
