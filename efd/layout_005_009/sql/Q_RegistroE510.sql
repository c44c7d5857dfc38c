/* IPI of the C100 items of the file's companies by CFOP and CST of IPI (e510_grupos_002_009). */
SELECT /*PRG# 8819*/ 'E510' reg,
       g.cfop,
       g.cst_ipi,
       telva_fis.efd009_numero(g.vl_cont_ipi) vl_cont_ipi,
       telva_fis.efd009_numero(g.vl_bc_ipi) vl_bc_ipi,
       telva_fis.efd009_numero(g.vl_ipi) vl_ipi
  FROM (
#include e510_grupos_002_009
       ) g
 ORDER BY g.cfop, g.cst_ipi
