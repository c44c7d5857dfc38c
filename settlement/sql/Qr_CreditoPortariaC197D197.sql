/* The CAT 66 adjustments stored for one line of the comparison of the period's entries. */
WITH notas AS (SELECT DISTINCT v.id_nota_fiscal, v.documento, v.serie FROM telva_fis.v_nota_entrada_icms v
                WHERE v.id_nota_fiscal = :id_nota_fiscal)
#include cat66_ajustes_da_linha
