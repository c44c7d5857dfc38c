/* The entry invoice that acquired the good, for the movements that have one (not BA). */
SELECT DISTINCT /*PRG# 8819*/ 'G130' reg,
#include registro_g130_documento
       e.sequencial_nota,
       e.id_nota_fiscal,
       e.id_item_nota
  FROM telva_fis.bem b
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
#include registro_g130_condicoes
 ORDER BY 6, 10, 11
