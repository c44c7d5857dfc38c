-- The analytical record of exit items s (C490, C850, C890) from ALIQ_ICMS to COD_OBS, grouped by
-- the query, and where they are read from.
       replace(telva_fis.efd_mascara(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(round(COALESCE(s.valor_contabil, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(s.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(s.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       ' ' cod_obs
  FROM telva_fis.v_nota_saida_icms s
