/* FIXME: the rows of 0220 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0220' reg,
       CAST(NULL AS varchar) unid_conv,
       CAST(NULL AS varchar) fat_conv,
       CAST(NULL AS varchar) cod_barra
  FROM dual
 WHERE false
