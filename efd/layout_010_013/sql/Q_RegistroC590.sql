/* The analytic lines of a utility bill, of every item: entries first, then exits, each by CST,
   CFOP and the rate cut to two places. A cancelled bill (02, 03) has none. */
SELECT /*PRG# 8819*/ 'C590' reg, a.cst_icms, a.cfop, a.aliq_icms, a.vl_opr, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st,
       a.vl_icms_st, a.vl_red_icms, a.cod_obs
  FROM (SELECT v.tipo_documento,
               telva_fis.efd_mascara(trunc(CAST(v.cst_icms AS numeric)), 'FM000', 999.5) cst_icms,
               telva_fis.efd_mascara(trunc(CAST(v.cfop AS numeric)), 'FM0000', 9999.5) cfop,
               replace(telva_fis.efd_mascara(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
               replace(telva_fis.efd_mascara(sum(round(v.total_item, 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
               replace(telva_fis.efd_mascara(trunc(sum(v.base_calculo_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
               replace(telva_fis.efd_mascara(trunc(sum(v.valor_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
               replace(telva_fis.efd_mascara(trunc(sum(v.base_calculo_icms_st), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
               replace(telva_fis.efd_mascara(trunc(sum(v.valor_icms_st), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
               replace(telva_fis.efd_mascara(round(sum(COALESCE(v.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_icms,
               ' ' cod_obs
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND NOT EXISTS (SELECT 1 FROM telva_fis.v_nota_entrada_icms c
                            WHERE c.id_nota_fiscal = v.id_nota_fiscal AND c.cod_sit IN ('02', '03')
                           UNION ALL
                           SELECT 1 FROM telva_fis.v_nota_saida_icms c
                            WHERE c.id_nota_fiscal = v.id_nota_fiscal AND c.cod_sit IN ('02', '03'))
         GROUP BY v.tipo_documento, v.cst_icms, telva_fis.efd_mascara(trunc(CAST(v.cfop AS numeric)), 'FM0000', 9999.5), trunc(v.aliquota_icms, 2)) a
 ORDER BY a.tipo_documento, a.cst_icms, a.cfop, a.aliq_icms
