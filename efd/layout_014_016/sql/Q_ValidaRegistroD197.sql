/* Entry items of D100 documents of the period, not cancelled, with a rate differential, of
   companies that write D197, without an adjustment code: the item's own code (from layout 016
   on) or else the entry category's. An entry's adjustments have a D195 line to stand under
   whether it has an observation or not (the file generates one), so such an item is a
   differential the file leaves out either way. */
#include diferencial_aliquota_sem_ajuste_014
   AND ne.registro_efd = 'D100'
   AND emp.gerar_registro_d197 = 1
 ORDER BY ne.sequencial_nota_entrada, ne.id_item_nota
