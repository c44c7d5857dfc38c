/* DIFAL and FCP of an interstate document: its exit rows and (from layout 011 on) its entry rows,
   neither cancelled nor denied, with destination ICMS and an internal rate of the destination
   state, of a state other than the company's; for entries the sender's and the destination's
   totals change places. One row per set of the document's totals. One execution serves a batch
   of documents, document by document. The totals are those of all the document's items, as the
   item views give them, summed once per document rather than once per item row, and only for a
   document with an item of destination ICMS. */
SELECT /*PRG# 8819*/ 'C101' reg,
       telva_fis.efd_decimal(trunc(COALESCE(x.fcp, 0), 2), 2) vl_fcp_uf_dest,
       telva_fis.efd_decimal(trunc(COALESCE(x.dest, 0), 2), 2) vl_icms_uf_dest,
       telva_fis.efd_decimal(trunc(COALESCE(x.rem, 0), 2), 2) vl_icms_uf_rem,
       x.id_nota_fiscal
  FROM (SELECT n.id_nota_fiscal, t.fcp,
               CASE WHEN n.tipo_documento = 1 THEN t.dest ELSE t.rem END dest,
               CASE WHEN n.tipo_documento = 1 THEN t.rem ELSE t.dest END rem
          FROM telva_nfe.nota_fiscal n
          JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
          LEFT JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade
          CROSS JOIN LATERAL (SELECT sum(i.valor_fcp_uf_destino) fcp, sum(i.valor_icms_inter_uf_destino) dest,
                                     sum(i.valor_icms_inter_uf_remetente) rem,
                                     bool_or(i.aliq_icms_interna_uf_destino > 0) interna
                                FROM telva_nfe.item_nota i
                               WHERE i.id_nota_fiscal = n.id_nota_fiscal) t
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           -- an item of destination ICMS, without which the total has none (its index is small)
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota d
                        WHERE d.id_nota_fiscal = n.id_nota_fiscal AND d.valor_icms_inter_uf_destino > 0)
           AND n.situacao <> 'D'
           AND (n.tipo_documento = 1 OR (n.tipo_documento = 0 AND CAST(:leiaute AS varchar) <> '010'))
           AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G')
           AND t.dest > 0
           AND t.interna
           AND CAST(COALESCE(n.uf, p.uf) AS varchar(2)) <> e.uf) x
 ORDER BY x.id_nota_fiscal
