/* The invoices of the period routed to C100, entries by entry date and exits by issue date, in
  the order of the document number and key: those with at least one item, which C100 sums.
  The company scope is an array, so that the planner expects the period's notes. */
SELECT /*PRG# 8819*/ n.id_nota_fiscal, n.documento
  FROM telva_nfe.nota_fiscal n
#include notas_c100_do_periodo
   AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
 ORDER BY n.documento, n.id_nota_fiscal
