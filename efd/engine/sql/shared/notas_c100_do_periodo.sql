-- The invoices of the period routed to C100, as the condition on the query's nota_fiscal n:
-- entries by entry date and exits by issue date, of the companies with the CNPJ and state
-- registration of the settlement's (the company scope is an array, so that the planner expects
-- the period's notes).
WHERE n.codigo_empresa = ANY (ARRAY(
#include empresas_do_arquivo_018
))
#include periodo_c100
