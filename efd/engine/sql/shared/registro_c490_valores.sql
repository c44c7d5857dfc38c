-- C490 from ALIQ_ICMS to COD_OBS, summed over the exit items s of the Z reading's sales routed to
-- C400, situations 02 to 05 left out; the query names the sales.
       replace(to_char(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(COALESCE(s.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(s.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(s.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.registro_efd = 'C400'
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
