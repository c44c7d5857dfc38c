/* The IPI of the invoices of the period (C100) of the company group per CFOP and CST IPI: items
   with IPI, of invoices not cancelled or denied; entries by the later of entry and issue date,
   exits by issue date. The accounting value adds the own share of each item (VALOR_CONTABIL), so an
   invoice counts once under each CFOP and CST with the part of its total that is theirs. */
-- From the invoice and item tables rather than the wide item views: the views' filters on the
-- company's join hid from the planner that a month holds most of the invoices, and it fetched
-- the items invoice by invoice. The company scope is an array for the same reason.
WITH itens AS (
#include ipi_itens_periodo
)
SELECT /*PRG# 8819*/ 'E510' reg,
       lpad(regexp_replace(CAST(i.cfop AS varchar), '[^0-9]', '', 'g'), 4, '0') cfop,
       lpad(COALESCE(trim(CAST(i.cst_ipi AS varchar)), ''), 2, '0') cst_ipi,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cont_ipi,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_ipi, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_ipi,
       replace(telva_fis.efd_mascara(trunc(sum(i.vlr_ipi_item), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_ipi
  FROM itens i
 GROUP BY 2, 3
 ORDER BY 2, 3
