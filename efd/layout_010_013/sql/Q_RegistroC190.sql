/* The analytic lines of a document that is not cancelled: its items grouped by ICMS CST, CFOP and
   the rate as stored (two rates that print alike give two lines). ST counts where it has a base,
   IPI where it has a rate. One execution serves a batch of documents, document by document. */
SELECT /*PRG# 8819*/ 'C190' reg,
       lpad(trim(v.cst_icms), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(round(sum(COALESCE(v.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(v.base_calculo_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(v.valor_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(v.base_calculo_icms_st), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(CASE WHEN v.base_calculo_icms_st <> 0 THEN v.valor_icms_st END), 0), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(round(sum(v.valor_reducao_base_calculo), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(CASE WHEN v.aliquota_ipi <> 0 THEN v.vlr_ipi_item END), 0), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_ipi,
       ' ' cod_obs,
       v.id_nota_fiscal
  FROM (SELECT e.id_nota_fiscal, e.cst_icms, e.cfop, e.aliquota_icms, e.valor_contabil, e.base_calculo_icms,
               e.valor_icms, e.base_calculo_icms_st, e.valor_icms_st, e.valor_reducao_base_calculo, e.aliquota_ipi,
               e.vlr_ipi_item
          FROM telva_fis.v_nota_entrada_icms e
         WHERE e.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND e.cod_sit NOT IN ('02', '03', '04', '05')
        UNION ALL
        SELECT s.id_nota_fiscal, s.cst_icms, s.cfop, s.aliquota_icms, s.valor_contabil, s.base_calculo_icms,
               s.valor_icms, s.base_calculo_icms_st, s.valor_icms_st, s.valor_reducao_base_calculo, s.aliquota_ipi,
               s.vlr_ipi_item
          FROM telva_fis.v_nota_saida_icms s
         WHERE s.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND s.cod_sit NOT IN ('02', '03', '04', '05')) v
 GROUP BY v.id_nota_fiscal, v.cst_icms, v.cfop, v.aliquota_icms
 ORDER BY v.id_nota_fiscal, v.cst_icms, v.cfop, v.aliquota_icms
