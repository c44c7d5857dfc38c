/* The complement of a road freight document (models 08 and 8B) not cancelled or denied, from
   its freight records: who pays, route, vehicle and the values of the freight. */
#include registro_d130
   AND n.tipo_documento = 1
   AND trim(n.modelo) IN ('08', '8B')
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 2, 3, 4, 5, 6, 7
