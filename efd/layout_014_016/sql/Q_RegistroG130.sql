/* The entry invoice through which the good came in, for the movements that have one (not BA);
   the good and the ICMS values of its G125 line pass on to G140. Unlike layouts 017 and 018,
   these take the good's entry item by either of its keys, the entry item's sequence or the
   invoice item. */
#include registro_g130_entradas
                                       OR e.id_item_nota = b.id_item_nota
#include registro_g130_condicoes
 ORDER BY 6, 10, 11
