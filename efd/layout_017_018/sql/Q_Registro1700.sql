/* FIXME: the rows of 1700 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1700' reg,
       CAST(NULL AS varchar) cod_disp,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin,
       CAST(NULL AS varchar) num_aut
  FROM dual
 WHERE false
