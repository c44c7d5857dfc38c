/* FIXME: the rows of 0190 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0190' reg,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) descr
  FROM dual
 WHERE false
