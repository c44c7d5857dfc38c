/* The route of a model 07 exit not cancelled or denied, from its freight records, under its first
   D110 line: collection and delivery cities, plate and state of the vehicle. */
#include registro_d120_rotas
   AND :primeira = 1
   AND n.tipo_documento = 1
   AND trim(n.modelo) = '07'
   AND n.situacao <> 'D'
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 2, 3, 4, 5
