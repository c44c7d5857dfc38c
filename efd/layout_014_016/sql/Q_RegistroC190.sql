/* The analytic totals of the document: its items, entries and then exits, of a document not
   cancelled, by CST, CFOP and rate. The keys of the group, not written, select its C191 line.
   One execution serves a batch of documents, document by document, each found by its key. */
SELECT /*PRG# 8819*/ 'C190' reg,
       g.cst cst_icms,
       g.cfop,
       replace(to_char(trunc(g.aliquota, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(g.vl_opr, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(g.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(g.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(g.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(g.vl_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(g.vl_red_bc, 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(g.vl_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       ' ' cod_obs,
       g.id_nota_fiscal,
       g.aliquota
  FROM (SELECT i.id_nota_fiscal,
               lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst,
               substr(i.cfop, 1, 4) cfop,
               COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(COALESCE(i.valor_reducao_base_calculo, 0)) vl_red_bc,
               sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.vlr_ipi_item, 0) ELSE 0 END) vl_ipi
          FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal)
          JOIN telva_nfe.v_item_nota_fiscal i ON i.id_nota_fiscal = k.id_nota_fiscal
         WHERE i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY i.id_nota_fiscal, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4), COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
