/* The register of obligations: exports, values added, card sales and contingency forms from what
   the queries of the block find; every other indicator "N". Layouts 010 to 013 read it and write
   the fields their guide has: 013 the three indicators of 2019 (IND_GIAF1 to IND_GIAF4 as the
   layout spells them), the earlier ones ten fields. */
SELECT /*PRG# 8819*/ '1010' reg,
#include registro_1010_indicadores
       CAST(:ind_cart AS varchar) ind_cart,
       CAST(:ind_form AS varchar) ind_form,
       'N' ind_giaf1,
       'N' ind_giaf2,
       'N' ind_giaf3,
       'N' ind_giaf4,
       'N' ind_rest_ressarc
  FROM dual
