/* The complement of a transport document of models 08 and 8B from its freight records: who pays,
   route, vehicle and the values of the freight. */
#include registro_d130
   AND n.tipo_documento = 1
   AND n.situacao <> 'D'
 ORDER BY 2, 3, 4, 5, 6, 7
