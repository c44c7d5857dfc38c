-- C610 and D610 from QTD to VL_ICMS: the sums of the query's items i of a consolidated group of
-- layouts 002 to 004, the item total as the layout's C510 and D510 take it.
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.quantidade, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       i.unid,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(COALESCE(i.total_item, 0)), 2)
                            ELSE sum(round(COALESCE(i.total_item, 0), 2)) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_desconto, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       i.cst_icms, i.cfop,
       replace(telva_fis.efd_mascara(trunc(i.aliquota, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
