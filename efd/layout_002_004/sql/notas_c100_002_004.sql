-- The invoices that C100 writes, as the condition on the query's nota_fiscal n: those of the
-- file's companies routed to C100, not of model 02, with items, entries dated by the later of
-- entry and issue, exits by issue.
         WHERE n.codigo_empresa = ANY (ARRAY(SELECT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1))
#include periodo_c100_002_004
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
