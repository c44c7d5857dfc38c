/* The poverty fund of a document without interstate DIFAL (C101 has no row for it), one row per
   item, each with the document's FCP total in the columns its CST calls for (070 in two). */
SELECT /*PRG# 8819*/ 'C191' reg,
       replace(telva_fis.efd_mascara(trunc(CASE WHEN f.cst IN ('000', '010', '020', '051', '070') THEN f.fcp ELSE 0 END, 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_op,
       replace(telva_fis.efd_mascara(trunc(CASE WHEN f.cst IN ('030', '070', '090', '201', '202', '203', '900') THEN f.fcp ELSE 0 END, 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_st,
       replace(telva_fis.efd_mascara(trunc(CASE WHEN f.cst IN ('060', '500') THEN f.fcp ELSE 0 END, 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_ret,
       f.id_nota_fiscal
  FROM (SELECT v.id_nota_fiscal, v.id_item_nota, lpad(trim(v.cst_icms), 3, '0') cst, v.valor_combate_pobreza_total fcp
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)
           AND v.valor_combate_pobreza_total > 0
           AND NOT EXISTS (SELECT 1
                             FROM telva_nfe.v_item_nota_fiscal d
                            WHERE d.id_nota_fiscal = v.id_nota_fiscal
                              AND COALESCE(d.situacao_nfe, ' ') NOT IN ('C', 'G')
                              AND d.valor_icms_inter_destino_total > 0
                              AND d.aliq_icms_interna_uf_destino > 0
                              AND d.uf <> d.uf_empresa)) f
 ORDER BY f.id_nota_fiscal, f.id_item_nota
