/* The analytical record of a D600 group: every item of its invoices by CST, CFOP and rate, summed
   as D590 of the layout sums them. The ERP keeps no ICMS of other states (VL_BC_ICMS_UF,
   VL_ICMS_UF). */
SELECT /*PRG# 8819*/ 'D690' reg,
       lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       '0' vl_bc_icms_uf,
       '0' vl_icms_uf,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM telva_fis.efd010_018_contas_perfil_b(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                            CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
 WHERE v.dia = CAST(:dia AS timestamp) AND v.cod_mod = CAST(:cod_mod AS varchar)
   AND v.cod_mun = COALESCE(NULLIF(trim(CAST(:cod_mun AS varchar)), ''), ' ')
   AND v.ser = COALESCE(NULLIF(trim(CAST(:ser AS varchar)), ''), ' ')
   AND v.valido
 GROUP BY lpad(COALESCE(trim(v.cst_icms), ''), 3, '0'), lpad(trim(v.cfop), 4, '0'), trunc(COALESCE(v.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
