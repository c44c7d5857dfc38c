/* FIXME: the rows of 1100 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1100' reg,
       CAST(NULL AS varchar) ind_doc,
       CAST(NULL AS varchar) nro_de,
       CAST(NULL AS varchar) dt_de,
       CAST(NULL AS varchar) nat_exp,
       CAST(NULL AS varchar) nro_re,
       CAST(NULL AS varchar) dt_re,
       CAST(NULL AS varchar) chc_emb,
       CAST(NULL AS varchar) dt_chc,
       CAST(NULL AS varchar) dt_avb,
       CAST(NULL AS varchar) tp_chc,
       CAST(NULL AS varchar) pais,
       CAST(NULL AS varchar) id_invoice
  FROM dual
 WHERE false
