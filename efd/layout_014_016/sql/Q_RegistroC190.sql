/* The analytic totals of the document: its items, entries and then exits, of a document not
   cancelled, by CST, CFOP and rate. The keys of the group, not written, select its C191 line.
   One query for the whole period, read beside the rest of the run as the items are: the
   documents of Q_NotasC100, in its order (document number, key), each row with both keys, by
   which the run gives each C100 line its totals. The items are grouped straight from their table,
   one document at a time through its index, as C100 sums them, so that the rows come as they are
   formed: the month's items grouped at once held the first row back until all were grouped. */
#include registro_c190_campos
       n.documento
  FROM (SELECT n.id_nota_fiscal, n.documento
          FROM telva_nfe.nota_fiscal n
#include notas_c100_014_016
           -- the situation of the file, as the item views give it
           AND COALESCE(NULLIF(n.cod_sit, ''),
                        CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                             ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
               NOT IN ('02', '03', '04', '05')
         ORDER BY n.documento, n.id_nota_fiscal) n
  CROSS JOIN LATERAL (SELECT i.id_nota_fiscal,
                             lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst,
                             substr(i.cfop, 1, 4) cfop,
                             COALESCE(i.aliquota_icms, 0) aliquota,
                             sum(COALESCE(i.valor_contabil, 0)) vl_opr,
                             sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
                             sum(COALESCE(i.valor_icms, 0)) vl_icms,
                             sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
                             sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
                             sum(COALESCE(i.valor_reducao_base_calculo, 0)) vl_red_bc,
                             sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.valor_ipi, 0) ELSE 0 END) vl_ipi
                        FROM telva_nfe.item_nota i
                       WHERE i.id_nota_fiscal = n.id_nota_fiscal
                       GROUP BY i.id_nota_fiscal, 2, 3, 4) g
 ORDER BY n.documento, n.id_nota_fiscal, g.cst, g.cfop, g.aliquota
