/* The entry invoice that acquired the good, for the movements that have one (not BA); the
   good and the ICMS values of its G125 line pass on to G140. */
#include registro_g130_entradas
 WHERE b.id_bem = :id_bem
   AND CAST(:tipo_mov AS varchar) IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
 ORDER BY 6, 10, 11
