/* The goods documents of the period routed to C100 that have items, entries by entry date and
   exits by issue date, in file order (document number, key): those whose lines C100 forms beside
   the run, on a connection of its own. The voided numbers come after them, from
   Q_RegistroC100Inutilizadas. */
SELECT /*PRG# 8819*/ n.id_nota_fiscal, n.documento
  FROM telva_nfe.nota_fiscal n
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
#include periodo_c100_dias
   AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
 ORDER BY n.documento, n.id_nota_fiscal
