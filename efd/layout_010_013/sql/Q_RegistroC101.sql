/* DIFAL and FCP of an interstate document: its exit rows and (from layout 011 on) its entry rows,
   neither cancelled nor denied, with destination ICMS and an internal rate of the destination
   state, of a state other than the company's; for entries the sender's and the destination's
   totals change places. One row per set of the document's totals. One execution serves a batch
   of documents, document by document. */
SELECT /*PRG# 8819*/ 'C101' reg,
       replace(to_char(trunc(COALESCE(x.fcp, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(COALESCE(x.dest, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_dest,
       replace(to_char(trunc(COALESCE(x.rem, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_rem,
       x.id_nota_fiscal
  FROM (SELECT s.id_nota_fiscal, s.valor_combate_pobreza_total fcp, s.valor_icms_inter_destino_total dest, s.valor_icms_inter_rem_total rem
          FROM telva_fis.v_nota_saida_icms s
         WHERE s.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND COALESCE(s.situacao_nfe, ' ') NOT IN ('C', 'G')
           AND s.tipo_documento = 1
           AND s.valor_icms_inter_destino_total > 0
           AND s.aliq_icms_interna_uf_destino > 0
           AND s.uf <> s.uf_empresa
         GROUP BY s.id_nota_fiscal, s.valor_combate_pobreza_total, s.valor_icms_inter_destino_total, s.valor_icms_inter_rem_total
        UNION
        SELECT e.id_nota_fiscal, e.valor_combate_pobreza_total, e.valor_icms_inter_rem_total, e.valor_icms_inter_destino_total
          FROM telva_fis.v_nota_entrada_icms e
         WHERE e.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND CAST(:leiaute AS varchar) <> '010'
           AND COALESCE(e.situacao_nfe, ' ') NOT IN ('C', 'G')
           AND e.tipo_documento = 0
           AND e.valor_icms_inter_destino_total > 0
           AND e.aliq_icms_interna_uf_destino > 0
           AND e.uf <> e.uf_empresa
         GROUP BY e.id_nota_fiscal, e.valor_combate_pobreza_total, e.valor_icms_inter_destino_total, e.valor_icms_inter_rem_total) x
 ORDER BY x.id_nota_fiscal
