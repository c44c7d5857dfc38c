/* FIXME: the rows of 0400 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0400' reg,
       CAST(NULL AS varchar) cod_nat,
       CAST(NULL AS varchar) descr_nat
  FROM dual
 WHERE false
