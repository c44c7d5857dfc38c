/* ISSQN, IRRF and social security withheld on an exit invoice (model 65 has none). */
#include retencoes_c130
   AND trim(s.modelo) <> '65'
 GROUP BY s.id_nota_fiscal
