/* The interstate rate differential and poverty fund of a CT-e (models 07 and 57) not cancelled
   or denied, to a participant of another state: one line per document, the sums of its items
   on an exit; on an entry the totals of the document, the parts of remitter and destination
   swapped. */
SELECT /*PRG# 8819*/ 'D101' reg,
       replace(telva_fis.efd_mascara(trunc(d.fcp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_uf_dest,
       replace(telva_fis.efd_mascara(trunc(d.destino, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_dest,
       replace(telva_fis.efd_mascara(trunc(d.remetente, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_rem
  FROM (SELECT sum(COALESCE(v.vlr_combate_pobreza_tot, 0)) fcp,
               sum(COALESCE(v.vlr_icms_inter_uf_destino_tot, 0)) destino,
               sum(COALESCE(v.vr_icms_inter_uf_rem_tot, 0)) remetente
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND trim(v.modelo) IN ('07', '57')
           AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND v.vlr_icms_inter_uf_destino_tot > 0
           AND v.aliq_icms_interna_uf_destino > 0
           AND v.uf <> v.uf_empresa
        HAVING count(*) > 0
        UNION ALL
        SELECT max(COALESCE(v.valor_combate_pobreza_total, 0)),
               max(COALESCE(v.valor_icms_inter_rem_total, 0)),
               max(COALESCE(v.valor_icms_inter_destino_total, 0))
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND trim(v.modelo) IN ('07', '57')
           AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND v.valor_icms_inter_destino_total > 0
           AND v.aliq_icms_interna_uf_destino > 0
           AND v.uf <> v.uf_empresa
        HAVING count(*) > 0) d
