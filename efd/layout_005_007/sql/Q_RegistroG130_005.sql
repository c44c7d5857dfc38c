/* Layouts 005 and 006: the entry document that brought the good in, once per document whatever
   the number of its items, for the movements that have one (no BA): the documents of the good's
   entry item of the goods, utility, coupon and transport registers. G140 reads ID_NOTA_FISCAL. */
SELECT DISTINCT /*PRG# 8819*/ 'G130' reg,
#include registro_g130_documento
       e.sequencial_nota_entrada,
       e.id_nota_fiscal
  FROM telva_fis.bem b
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
#include registro_g130_condicoes
