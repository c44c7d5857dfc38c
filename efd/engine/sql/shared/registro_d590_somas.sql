-- D590 from ALIQ_ICMS to VL_RED_BC: the sums of the communication invoice's items i
-- (telva_nfe.v_item_nota_fiscal) by the query's group of CST, CFOP and rate, each truncated to the cent.
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_uf,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
