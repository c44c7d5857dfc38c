-- The documents of the period routed to C100, as the condition on the query's nota_fiscal n:
-- entries by entry date and exits by issue date, of the layout's companies (an array, so that the
-- planner expects the period's documents).
WHERE n.codigo_empresa = ANY (ARRAY(SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa,
                                                                     CAST(:leiaute AS varchar))))
#include periodo_c100_dias
