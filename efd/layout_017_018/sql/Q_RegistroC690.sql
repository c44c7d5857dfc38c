/* The analytic lines of a C600 group: the items of its bills that are not cancelled, every item
   counted, by CST, CFOP and rate as C590 groups them. */
SELECT /*PRG# 8819*/ 'C690' reg,
       telva_fis.efd_mascara(trunc(CAST(v.cst_icms AS numeric)), 'FM000', 999.5) cst_icms,
       telva_fis.efd_mascara(trunc(CAST(v.cfop AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(round(COALESCE(v.total_item, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(round(sum(COALESCE(v.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       ' ' cod_obs
  FROM telva_fis.efd_itens_grupo_c600(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                     CAST(:dia AS timestamp), CAST(:cod_mod AS varchar), CAST(:cod_mun AS varchar),
                                     CAST(:ser AS varchar)) v
 WHERE v.cod_sit NOT IN ('02', '03')
 GROUP BY telva_fis.efd_mascara(trunc(CAST(v.cst_icms AS numeric)), 'FM000', 999.5), telva_fis.efd_mascara(trunc(CAST(v.cfop AS numeric)), 'FM0000', 9999.5),
          trunc(COALESCE(v.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
