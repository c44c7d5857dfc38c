/* FIXME: the rows of E530 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E530' reg,
       CAST(NULL AS varchar) ind_aj,
       CAST(NULL AS varchar) vl_aj,
       CAST(NULL AS varchar) cod_aj,
       CAST(NULL AS varchar) ind_doc,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) descr_aj
  FROM dual
 WHERE false
