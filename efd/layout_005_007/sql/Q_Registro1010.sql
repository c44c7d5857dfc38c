/* Layout 007's register of obligations, ten fields: exports, values added and contingency forms
   from what the queries of the block found; no card register, so IND_CART "N" like every other
   indicator. */
SELECT /*PRG# 8819*/ '1010' reg,
#include registro_1010_indicadores
       'N' ind_cart,
       CAST(:ind_form AS varchar) ind_form,
       'N' ind_giaf1
  FROM dual
