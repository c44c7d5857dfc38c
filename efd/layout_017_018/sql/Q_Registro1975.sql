/* FIXME: the rows of 1975 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1975' reg,
       CAST(NULL AS varchar) aliq_imp_base,
       CAST(NULL AS varchar) g3_10,
       CAST(NULL AS varchar) g3_11,
       CAST(NULL AS varchar) g3_12
  FROM dual
 WHERE false
