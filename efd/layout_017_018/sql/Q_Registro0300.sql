/* FIXME: the rows of 0300 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0300' reg,
       CAST(NULL AS varchar) cod_ind_bem,
       CAST(NULL AS varchar) ident_merc,
       CAST(NULL AS varchar) descr_item,
       CAST(NULL AS varchar) cod_prnc,
       CAST(NULL AS varchar) cod_cta,
       CAST(NULL AS varchar) nr_parc,
       CAST(NULL AS varchar) id_bem
  FROM dual
 WHERE false
