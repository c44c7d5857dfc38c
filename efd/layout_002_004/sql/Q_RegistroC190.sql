/* The analytical record of the invoice: its items of situations other than 02 to 05 by CST, CFOP
   and rate. COD_OBS is empty in layout 004; layout 003 cites the observation of an entry invoice
   under the code 0460 lists it by. One query for the whole period, read beside the rest of the
   run: the invoices of Q_RegistroC100 in its order (document number, key), and the rows carry
   both keys. */
SELECT /*PRG# 8819*/ 'C190' reg,
       g.cst cst_icms,
       g.cfop,
       telva_fis.efd_decimal(trunc(g.aliquota, 2), 2) aliq_icms,
       telva_fis.efd_decimal(g.vl_opr, 2) vl_opr,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms, 2), 2) vl_bc_icms,
       telva_fis.efd_decimal(trunc(g.vl_icms, 2), 2) vl_icms,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms_st, 2), 2) vl_bc_icms_st,
       telva_fis.efd_decimal(trunc(g.vl_icms_st, 2), 2) vl_icms_st,
       telva_fis.efd_decimal(g.vl_red_bc, 2) vl_red_bc,
       telva_fis.efd_decimal(trunc(g.vl_ipi, 2), 2) vl_ipi,
       CASE WHEN CAST(:leiaute AS varchar) < '004' AND g.tipo_documento = 0 AND telva_fis.efd_observacao_com_texto(g.observacoes)
            THEN lpad(right(CAST(g.id_nota_fiscal AS varchar), 6), 6, '0') END cod_obs,
       '#FIM#' fim,
       g.id_nota_fiscal,
       g.documento,
       g.aliquota
  FROM (SELECT i.id_nota_fiscal, i.documento, i.tipo_documento, i.observacoes,
#include registro_c190_somas
#include itens_c190_002_004
         GROUP BY i.id_nota_fiscal, i.documento, i.tipo_documento, i.observacoes, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4),
                  COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
