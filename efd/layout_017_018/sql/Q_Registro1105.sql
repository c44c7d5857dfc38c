/* FIXME: the rows of 1105 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1105' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) serie,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) chv_nfe,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) id_container,
       CAST(NULL AS varchar) id_apuracao_icms
  FROM dual
 WHERE false
