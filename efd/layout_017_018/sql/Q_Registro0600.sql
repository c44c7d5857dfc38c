/* FIXME: the rows of 0600 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0600' reg,
       CAST(NULL AS varchar) dt_alt,
       CAST(NULL AS varchar) cod_ccus,
       CAST(NULL AS varchar) ccus
  FROM dual
 WHERE false
