/* The poverty fund (FCP) of the items of one C190 line, by the class of their CST, for a document
   without the interstate DIFAL of C101: one line under its C190 line, when there is any FCP. */
SELECT /*PRG# 8819*/ 'C191' reg,
       replace(telva_fis.efd_mascara(trunc(sum(CASE WHEN x.cst IN ('000', '010', '020', '051', '070') THEN x.fcp ELSE 0 END), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_op,
       replace(telva_fis.efd_mascara(trunc(sum(CASE WHEN x.cst IN ('030', '070', '090', '201', '202', '203', '900') THEN x.fcp ELSE 0 END), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_st,
       replace(telva_fis.efd_mascara(trunc(sum(CASE WHEN x.cst IN ('060', '500') THEN x.fcp ELSE 0 END), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_ret
  FROM (SELECT lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst, i.vlr_combate_pobreza_tot fcp
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal = :id_nota_fiscal
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
           AND lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') = :cst_icms
           AND substr(i.cfop, 1, 4) = :cfop
           AND COALESCE(i.aliquota_icms, 0) = CAST(:aliquota AS numeric)
           AND i.vlr_combate_pobreza_tot > 0
           AND NOT EXISTS (SELECT 1 FROM telva_nfe.v_item_nota_fiscal d
                            WHERE d.id_nota_fiscal = i.id_nota_fiscal
                              AND COALESCE(d.situacao_nfe, 'A') NOT IN ('C', 'G')
                              AND d.uf <> d.uf_empresa
                              AND d.aliq_icms_interna_uf_destino > 0
                              AND CASE WHEN d.tipo_documento = 1 THEN d.vlr_icms_inter_uf_destino_tot
                                       ELSE d.valor_icms_inter_destino_total END > 0)) x
HAVING count(*) > 0
