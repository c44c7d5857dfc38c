/* The register of obligations: exports, values added, card sales and contingency forms from what
   the queries of the block found; every other indicator "N". */
SELECT /*PRG# 8819*/ '1010' reg,
#include registro_1010_indicadores
       CAST(:ind_cart AS varchar) ind_cart,
       CAST(:ind_form AS varchar) ind_form,
       'N' ind_aer,
       'N' ind_giaf1,
       'N' ind_giaf3,
       'N' ind_giaf4,
       'N' ind_rest_ressarc_compl_icms
  FROM dual
