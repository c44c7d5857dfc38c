-- The analytical fields of model 02 from CST_ICMS to VL_RED_BC over the items v of the group:
-- layout 002 truncates the sum of the raw item totals where the later layouts add the rounded ones.
       lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(v.total_item), 2)
                            ELSE sum(round(v.total_item, 2)) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(CASE WHEN COALESCE(v.aliquota_reducao_icms, 0) > 0
                                THEN round(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN v.total_item
                                                ELSE round(v.total_item, 2) END * v.aliquota_reducao_icms / 100, 2)
                                ELSE 0 END),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
