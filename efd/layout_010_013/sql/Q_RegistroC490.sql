/* The analytic lines of the reading's coupons that are not cancelled: by CST, CFOP and rate as
   stored, items of no quantity included. */
SELECT /*PRG# 8819*/ 'C490' reg,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       to_char(trunc(CAST(s.cfop AS numeric)), 'FM0000') cfop,
       replace(to_char(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(COALESCE(s.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(s.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(s.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z))
   AND s.registro_efd = 'C400'
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
 GROUP BY s.cst_icms, s.cfop, s.aliquota_icms
 ORDER BY s.cst_icms, s.cfop, s.aliquota_icms
