/* The analytical record of the utility invoice: its items by CST, CFOP and rate. Layout 002 cites
   the invoice's observation under the code 0460 lists it by, and truncates the sum of the raw item
   totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(i.total_item), 2)
                            ELSE sum(round(i.total_item, 2)) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       CASE WHEN CAST(:leiaute AS varchar) = '002' AND telva_fis.efd_observacao_com_texto(max(i.observacoes))
            THEN lpad(right(CAST(max(i.id_nota_fiscal) AS varchar), 6), 6, '0') END cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), lpad(trim(i.cfop), 4, '0'), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
