/* The invoices of the period routed to C100 that have items, entries by entry date and exits by
   issue date, in file order (entries, then exits, each by key): those whose lines C100 forms
   beside the run, on a connection of its own. The voided numbers come after them
   (Q_RegistroC100Inutilizadas). */
SELECT /*PRG# 8819*/ n.id_nota_fiscal, n.tipo_documento
  FROM telva_nfe.nota_fiscal n
#include notas_c100_da_empresa
   AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
 ORDER BY n.tipo_documento, n.id_nota_fiscal
