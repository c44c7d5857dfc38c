-- C610 and D610 from QTD to VL_ICMS: the sums of the query's items i of a consolidated group of
-- layouts 002 to 004, the item total as the layout's C510 and D510 take it.
       replace(to_char(trunc(sum(COALESCE(i.quantidade, 0)), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       i.unid,
       replace(to_char(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(COALESCE(i.total_item, 0)), 2)
                            ELSE sum(round(COALESCE(i.total_item, 0), 2)) END, 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(sum(COALESCE(i.valor_desconto, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       i.cst_icms, i.cfop,
       replace(to_char(trunc(i.aliquota, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
