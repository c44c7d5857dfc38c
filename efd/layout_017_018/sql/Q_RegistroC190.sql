/* The analytical record of the invoice: its items of situations other than 02 to 05 by CST, CFOP
   and rate. The keys of the group, not written, select its C191 line. One query for the whole
   period, read beside the rest of the run as the items are: the invoices of Q_NotasC100, in its
   order (document number, key), each row with both keys, by which the run gives each C100 line
   its records. */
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
       g.aliquota,
       g.documento
  FROM (SELECT i.documento, i.id_nota_fiscal,
               lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst,
               substr(i.cfop, 1, 4) cfop,
               COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(COALESCE(i.valor_reducao_base_calculo, 0)
                   + CASE WHEN i.tipo_documento = 0
                          THEN COALESCE(i.base_desoneracao_icms, 0) * COALESCE(i.aliquota_desoneracao_icms, 0) / 100
                          ELSE 0 END) vl_red_bc,
               sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.vlr_ipi_item, 0) ELSE 0 END) vl_ipi
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal IN (
                SELECT n.id_nota_fiscal
                  FROM telva_nfe.nota_fiscal n
#include notas_c100_do_periodo
                 )
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY i.documento, i.id_nota_fiscal, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4),
                  COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
