/* FIXME: the rows of 1010 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1010' reg,
       CAST(NULL AS varchar) ind_exp,
       CAST(NULL AS varchar) ind_ccrf,
       CAST(NULL AS varchar) ind_comb,
       CAST(NULL AS varchar) ind_usina,
       CAST(NULL AS varchar) ind_va,
       CAST(NULL AS varchar) ind_ee,
       CAST(NULL AS varchar) ind_cart,
       CAST(NULL AS varchar) ind_form,
       CAST(NULL AS varchar) ind_aer,
       CAST(NULL AS varchar) ind_giaf1,
       CAST(NULL AS varchar) ind_giaf3,
       CAST(NULL AS varchar) ind_giaf4,
       CAST(NULL AS varchar) ind_rest_ressarc_compl_icms
  FROM dual
 WHERE false
