/* DIFAL and FCP of an interstate operation with a non-contributor: exits and entries of the
   invoice, the remitter and destination values swapped for entries; one row per set of values. */
SELECT /*PRG# 8819*/ DISTINCT 'C101' reg,
       replace(telva_fis.efd_mascara(trunc(x.fcp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_uf_dest,
       replace(telva_fis.efd_mascara(trunc(x.dest, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_dest,
       replace(telva_fis.efd_mascara(trunc(x.rem, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_rem
  FROM (SELECT sum(COALESCE(s.vlr_combate_pobreza_tot, 0)) fcp, sum(COALESCE(s.vlr_icms_inter_uf_destino_tot, 0)) dest,
               sum(COALESCE(s.vr_icms_inter_uf_rem_tot, 0)) rem
          FROM telva_fis.v_nota_saida_icms s
         WHERE s.id_nota_fiscal = :id_nota_fiscal
           AND COALESCE(s.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND s.tipo_documento = 1
           AND s.vlr_icms_inter_uf_destino_tot > 0
           AND s.aliq_icms_interna_uf_destino > 0
           AND s.uf <> s.uf_empresa
        HAVING count(*) > 0
        UNION ALL
        SELECT sum(COALESCE(e.vlr_combate_pobreza_tot, 0)), sum(COALESCE(e.vr_icms_inter_uf_rem_tot, 0)),
               sum(COALESCE(e.vlr_icms_inter_uf_destino_tot, 0))
          FROM telva_fis.v_nota_entrada_icms e
         WHERE e.id_nota_fiscal = :id_nota_fiscal
           AND COALESCE(e.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND e.tipo_documento = 0
           AND e.vlr_icms_inter_uf_destino_tot > 0
           AND e.aliq_icms_interna_uf_destino > 0
           AND e.uf <> e.uf_empresa
        HAVING count(*) > 0) x
