/* FIXME: the rows of D695 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D695' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) nro_ord_ini,
       CAST(NULL AS varchar) nro_ord_fin,
       CAST(NULL AS varchar) dt_doc_ini,
       CAST(NULL AS varchar) dt_doc_fin,
       CAST(NULL AS varchar) nom_mest,
       CAST(NULL AS varchar) chv_cod_dig
  FROM dual
 WHERE false
