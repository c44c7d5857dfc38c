-- The invoices that C100 writes, as the condition on the query's nota_fiscal n: those of the
-- file's companies as :empresas (an array, so that the planner expects the period's invoices and
-- reads them in one pass: as a join to the list it guessed a few, fetched one by one).
 WHERE n.codigo_empresa = ANY (CAST(:empresas AS integer[]))
#include periodo_c100_002_004
