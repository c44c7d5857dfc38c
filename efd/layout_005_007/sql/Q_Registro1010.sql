/* Layout 007's register of obligations, ten fields: exports, values added and contingency forms
   from what the queries of the block found; no card register, so IND_CART "N" like every other
   indicator. */
SELECT /*PRG# 8819*/ '1010' reg,
       CAST(:ind_exp AS varchar) ind_exp,
       'N' ind_ccrf,
       'N' ind_comb,
       'N' ind_usina,
       CAST(:ind_va AS varchar) ind_va,
       'N' ind_ee,
       'N' ind_cart,
       CAST(:ind_form AS varchar) ind_form,
       'N' ind_giaf1
  FROM dual
