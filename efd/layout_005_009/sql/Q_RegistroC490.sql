/* The analytical record of the Z reading: its sales routed to C400 (situations 02 to 05 left
   out) by CST, CFOP and rate. */
SELECT /*PRG# 8819*/ 'C490' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(s.cfop), 4, '0') cfop,
       replace(to_char(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(COALESCE(s.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(s.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(s.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.vendas_reducao_z(:id_reducao_z))
   AND s.registro_efd = 'C400'
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), lpad(trim(s.cfop), 4, '0'), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
