/* Interstate transport to a final consumer (models 07 and 57, neither cancelled nor denied, with
   the destination's rate): one line per qualifying item row, with the document's totals. From
   layout 011 also received documents, whose destination and sender values trade places. */
SELECT /*PRG# 8819*/ 'D101' reg,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.vlr_combate_pobreza_tot, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_uf_dest,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.vlr_icms_inter_uf_destino_tot, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
         vl_icms_uf_dest,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.vr_icms_inter_uf_rem_tot, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_rem
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND v.modelo IN ('07', '57')
   AND v.vlr_icms_inter_uf_destino_tot > 0 AND v.aliq_icms_interna_uf_destino > 0 AND v.uf <> v.uf_empresa
UNION ALL
SELECT 'D101',
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_combate_pobreza_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_icms_inter_rem_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_icms_inter_destino_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.id_nota_fiscal = :id_nota_fiscal AND CAST(:leiaute AS varchar) >= '011'
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND v.modelo IN ('07', '57')
   AND v.valor_icms_inter_destino_total > 0 AND v.aliq_icms_interna_uf_destino > 0 AND v.uf <> v.uf_empresa
