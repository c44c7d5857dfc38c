-- C510 and D510 from IND_REC to COD_CTA of an utility or communication item i: a revenue of the
-- company's own, its participant, PIS and COFINS, no account. The fields before differ between
-- the two (D510 has discount, CST and CFOP ahead and no ALIQ_ST).
       '0' ind_rec,
       COALESCE(CAST(i.id_entidade AS varchar), ' ') cod_part,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_pis, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_cofins, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta
