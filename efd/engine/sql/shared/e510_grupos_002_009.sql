-- The IPI of the C100 items with IPI of the file's companies (not cancelled or denied), entries
-- by the later of entry and issue date, exits by issue date, per CFOP and CST of IPI: the lines
-- of E510 of layouts 002 to 009, whose IPI E520 compares with the stored settlement. The
-- accounting value adds each item's own share (VALOR_CONTABIL), as in the later layouts, so an
-- invoice split over several CFOPs and CSTs counts once, each pair with the part that is its own.
SELECT lpad(trim(v.cfop), 4, '0') cfop,
       lpad(COALESCE(trim(v.cst_ipi), ''), 2, '0') cst_ipi,
       trunc(sum(COALESCE(v.valor_contabil, 0)), 2) vl_cont_ipi,
       trunc(sum(COALESCE(v.base_calculo_ipi, 0)), 2) vl_bc_ipi,
       trunc(sum(COALESCE(v.vlr_ipi_item, 0)), 2) vl_ipi
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.codigo_empresa IN (
#include empresas_do_arquivo
                          )
   AND v.registro_efd = 'C100'
   AND COALESCE(v.vlr_ipi_item, 0) > 0
   AND COALESCE(v.aliquota_ipi, 0) > 0
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
#include periodo_item_v
 GROUP BY 1, 2
