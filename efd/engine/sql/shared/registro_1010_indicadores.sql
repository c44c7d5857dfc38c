-- 1010 from IND_EXP to IND_EE, the same in every layout: exports and values added from what the
-- queries of the block found (:ind_exp, :ind_va), no credit card register (CCRF), fuels, plant or
-- energy.
       CAST(:ind_exp AS varchar) ind_exp,
       'N' ind_ccrf,
       'N' ind_comb,
       'N' ind_usina,
       CAST(:ind_va AS varchar) ind_va,
       'N' ind_ee,
