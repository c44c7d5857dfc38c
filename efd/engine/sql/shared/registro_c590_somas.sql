-- C590 from ALIQ_ICMS to COD_OBS: the sums of the utility invoice's items i (telva_nfe.v_item_nota_fiscal
-- :id_nota_fiscal) by the query's group of CST, CFOP and rate.
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(round(i.total_item, 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
