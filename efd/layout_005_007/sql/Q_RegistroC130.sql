/* ISSQN, IRRF and social security of an exit of any model (the later layouts leave model 65 out),
   from its items' tax lines. */
#include retencoes_c130
 GROUP BY s.id_nota_fiscal
