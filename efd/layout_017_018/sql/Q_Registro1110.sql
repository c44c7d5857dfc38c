/* FIXME: the rows of 1110 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1110' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) chv_nfe,
       CAST(NULL AS varchar) nr_memo,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) unid
  FROM dual
 WHERE false
