-- The invoices of the period routed to C100, as the condition on the query's nota_fiscal n: of
-- the settlement's company alone, entries by entry date and exits by issue date.
 WHERE n.codigo_empresa = :codigo_empresa
#include periodo_c100
