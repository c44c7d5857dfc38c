-- The exits of the period routed to C400, as the condition on the query's nota_fiscal n: those of the
-- companies with the CNPJ and state registration of the settlement's, by issue date, not deleted.
 WHERE n.codigo_empresa IN (
#include empresas_do_arquivo_018
 )
   AND n.tipo_documento = 1
   AND n.situacao <> 'D'
   AND n.registro_efd = 'C400'
   AND n.data_emissao >= :data_inicial
   AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
