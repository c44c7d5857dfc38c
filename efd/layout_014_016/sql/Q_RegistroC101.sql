/* DIFAL and FCP of an interstate operation with a final consumer: the exits and the entries of
   the document, one row each, the sender and destination values swapped for entries. One
   execution serves a batch of documents, document by document, each found by its key. */
SELECT /*PRG# 8819*/ 'C101' reg,
       replace(telva_fis.efd_mascara(trunc(x.fcp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_fcp_uf_dest,
       replace(telva_fis.efd_mascara(trunc(x.dest, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_dest,
       replace(telva_fis.efd_mascara(trunc(x.rem, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_uf_rem,
       x.id_nota_fiscal
  FROM (SELECT s.id_nota_fiscal, 0 fonte, sum(COALESCE(s.vlr_combate_pobreza_tot, 0)) fcp,
               sum(COALESCE(s.vlr_icms_inter_uf_destino_tot, 0)) dest, sum(COALESCE(s.vr_icms_inter_uf_rem_tot, 0)) rem
          FROM telva_fis.v_nota_saida_icms s
         WHERE s.id_nota_fiscal = ANY(CAST(:id_nota_fiscal AS numeric[]))
           AND COALESCE(s.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND s.vlr_icms_inter_uf_destino_tot > 0
           AND s.aliq_icms_interna_uf_destino > 0
           AND s.uf <> s.uf_empresa
         GROUP BY s.id_nota_fiscal
        UNION ALL
        SELECT e.id_nota_fiscal, 1, max(COALESCE(e.valor_combate_pobreza_total, 0)),
               max(COALESCE(e.valor_icms_inter_rem_total, 0)), max(COALESCE(e.valor_icms_inter_destino_total, 0))
          FROM telva_fis.v_nota_entrada_icms e
         WHERE e.id_nota_fiscal = ANY(CAST(:id_nota_fiscal AS numeric[]))
           AND COALESCE(e.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND e.valor_icms_inter_destino_total > 0
           -- a document whose items sum a DIFAL has an item with one: the few found by their index
           AND e.id_nota_fiscal IN (SELECT t.id_nota_fiscal FROM telva_nfe.item_nota t
                                     WHERE t.id_nota_fiscal = ANY(CAST(:id_nota_fiscal AS numeric[]))
                                       AND t.valor_icms_inter_uf_destino > 0)
           AND e.aliq_icms_interna_uf_destino > 0
           AND e.uf <> e.uf_empresa
         GROUP BY e.id_nota_fiscal) x
 ORDER BY x.id_nota_fiscal, x.fonte
