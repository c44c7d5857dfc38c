/* ISSQN, IRRF and social security withheld on an exit document (model 65 has none): each tax row
   once, with the item it belongs to. */
#include retencoes_c130
   AND trim(s.modelo) <> '65'
 GROUP BY s.id_nota_fiscal
