/* The entry invoice that acquired the good, for the movements that have one (not BA); the
   good and the ICMS values of its G125 line pass on to G140. */
#include registro_g130_entradas
#include registro_g130_condicoes
 ORDER BY 6, 10, 11
