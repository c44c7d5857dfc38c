/* The unit conversions of the material (:codigo_material of the 0200 row) in the documents of the
   period (see conversoes_0220). An item without material has none. One execution serves a batch
   of 0200 rows: :codigo_material is the array of their materials, each looked up through its
   index as a single one would be, and the rows come material by material. */
SELECT /*PRG# 8819*/ x.reg, x.unid_conv, x.fat_conv, x.cod_barra, k.codigo_material
  FROM unnest(CAST(:codigo_material AS numeric[])) k (codigo_material)
  CROSS JOIN LATERAL (
#include conversoes_0220
  ) x
 ORDER BY k.codigo_material, x.unid_conv
