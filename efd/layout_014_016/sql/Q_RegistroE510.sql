/* The IPI of the period's C100 invoices of the layout's companies per CFOP and CST IPI: items
   with IPI of invoices neither cancelled nor denied; entries by the later of entry and issue
   date, exits by issue date. The accounting value adds each item's own share (VALOR_CONTABIL),
   so that an invoice counts once, split over its CFOPs and CSTs. */
WITH itens AS (
#include ipi_itens_periodo
)
SELECT /*PRG# 8819*/ 'E510' reg,
       lpad(regexp_replace(split_part(CAST(i.cfop AS varchar), '.', 1), '[^0-9]', '', 'g'), 4, '0') cfop,
       lpad(COALESCE(trim(CAST(i.cst_ipi AS varchar)), ''), 2, '0') cst_ipi,
       trunc(sum(COALESCE(i.valor_contabil, 0)), 2) vl_cont_ipi,
       trunc(sum(COALESCE(i.base_calculo_ipi, 0)), 2) vl_bc_ipi,
       trunc(sum(i.vlr_ipi_item), 2) vl_ipi
  FROM itens i
 GROUP BY 2, 3
 ORDER BY 2, 3
