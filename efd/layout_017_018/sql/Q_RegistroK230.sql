/* FIXME: the rows of K230 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K230' reg,
       CAST(NULL AS varchar) dt_ini_op,
       CAST(NULL AS varchar) dt_fin_op,
       CAST(NULL AS varchar) cod_doc_op,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_enc
  FROM dual
 WHERE false
