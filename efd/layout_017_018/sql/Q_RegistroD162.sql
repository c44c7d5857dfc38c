/* FIXME: the rows of D162 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D162' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_merc,
       CAST(NULL AS varchar) qtd_vol,
       CAST(NULL AS varchar) peso_brt,
       CAST(NULL AS varchar) peso_liq
  FROM dual
 WHERE false
