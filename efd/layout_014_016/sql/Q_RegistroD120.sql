/* The route of a model 07 exit not cancelled or denied, from its freight records: collection
   and delivery cities, plate and state of the vehicle, equal routes once. */
#include registro_d120_rotas
   AND n.tipo_documento = 1
   AND trim(n.modelo) = '07'
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 2, 3, 4, 5
