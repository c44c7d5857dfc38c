-- C500 from CHV_DOCE_REF to OUTRAS_DED of the query's document d: the destination d.ind_dest and
-- d.cod_mun_dest, the rest blank (the ERP keeps neither the account nor a referred document).
       ' ' chv_doce_ref,
       d.ind_dest,
       d.cod_mun_dest,
       ' ' cod_cta,
       ' ' cod_mod_doc_ref,
       ' ' hash_doc_ref,
       ' ' ser_doc_ref,
       ' ' num_doc_ref,
       ' ' mes_doc_ref,
       ' ' ener_injet,
       ' ' outras_ded,
       d.id_nota_fiscal
