/* FIXME: the rows of 0305 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0305' reg,
       CAST(NULL AS varchar) cod_ccus,
       CAST(NULL AS varchar) func,
       CAST(NULL AS varchar) vida_util
  FROM dual
 WHERE false
