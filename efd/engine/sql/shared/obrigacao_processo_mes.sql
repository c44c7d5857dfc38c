-- The fields from NUM_PROC to MES_REF of an obligation of the settlement a (E250, E316): no
-- process and no text, the settlement's month.
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'MMYYYY') mes_ref
