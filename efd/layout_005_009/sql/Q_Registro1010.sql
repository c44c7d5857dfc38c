/* The register of obligations: exports, values added and contingency forms from what the queries
   of the block found; every other indicator "N". */
SELECT /*PRG# 8819*/ '1010' reg,
#include registro_1010_indicadores
       'N' ind_cart,
       CAST(:ind_form AS varchar) ind_form,
       'N' ind_aer
