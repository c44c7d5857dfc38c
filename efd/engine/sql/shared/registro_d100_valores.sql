-- D100 from CHV_CTE_REF to VL_ICMS of the query's document d (its totals and sums), blank for a
-- cancelled one (d.cancelada).
       ' ' chv_cte_ref,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN ' '
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE COALESCE(CAST(d.modalidade_frete AS varchar), ' ') END END ind_frt,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_nt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_nt,
