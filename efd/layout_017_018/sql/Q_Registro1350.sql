/* FIXME: the rows of 1350 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1350' reg,
       CAST(NULL AS varchar) serie,
       CAST(NULL AS varchar) fabricante,
       CAST(NULL AS varchar) modelo,
       CAST(NULL AS varchar) tipo_medicao
  FROM dual
 WHERE false
