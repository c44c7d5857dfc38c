/* The analytic totals of the utility document (a cancelled one has none): its items by CST, CFOP
   and rate. */
SELECT /*PRG# 8819*/ 'C590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       substr(i.cfop, 1, 4) cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(round(i.total_item, 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(i.base_calculo_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(i.valor_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(i.base_calculo_icms_st), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(i.valor_icms_st), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
