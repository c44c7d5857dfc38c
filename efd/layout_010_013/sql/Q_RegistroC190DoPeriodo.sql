/* The analytic lines of the period's goods documents that are not cancelled: the items of each
   grouped by ICMS CST, CFOP and the rate as stored (two rates that print alike give two lines).
   ST counts where it has a base, IPI where it has a rate. One query for the whole period (entries
   by entry date, exits by issue date, as C100 takes them), read beside the run as the items are,
   document by document in C100's order (Q_RegistroC190 asks the same of a batch of documents). */
SELECT /*PRG# 8819*/ 'C190' reg,
       lpad(trim(v.cst_icms), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(to_char(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(round(sum(COALESCE(v.valor_contabil, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(v.base_calculo_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(v.valor_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(v.base_calculo_icms_st), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(COALESCE(sum(CASE WHEN v.base_calculo_icms_st <> 0 THEN v.valor_icms_st END), 0), 2),
                       'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(round(sum(v.valor_reducao_base_calculo), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(COALESCE(sum(CASE WHEN v.aliquota_ipi <> 0 THEN v.vlr_ipi_item END), 0), 2),
                       'FM9999999999999990.00'), '.', ',') vl_ipi,
       ' ' cod_obs,
       v.id_nota_fiscal
  FROM (SELECT i.id_nota_fiscal, i.cst_icms, i.cfop, i.aliquota_icms, i.valor_contabil, i.base_calculo_icms,
               i.valor_icms, i.base_calculo_icms_st, i.valor_icms_st, i.valor_reducao_base_calculo, i.aliquota_ipi,
               i.vlr_ipi_item
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.codigo_empresa = :codigo_empresa
           AND i.registro_efd = 'C100'
           AND ((i.tipo_documento = 0
                 AND i.data_saida_entrada >= CAST(:data_inicial AS timestamp)
                 AND i.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (i.tipo_documento = 1
                    AND i.data_emissao >= CAST(:data_inicial AS timestamp)
                    AND i.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
           AND i.cod_sit NOT IN ('02', '03', '04', '05')) v
 GROUP BY v.id_nota_fiscal, v.cst_icms, v.cfop, v.aliquota_icms
 ORDER BY v.id_nota_fiscal, v.cst_icms, v.cfop, v.aliquota_icms
