/* FIXME: the rows of C116 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C116' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) nr_sat,
       CAST(NULL AS varchar) chv_cfe,
       CAST(NULL AS varchar) num_cfe,
       CAST(NULL AS varchar) dt_doc
  FROM dual
 WHERE false
