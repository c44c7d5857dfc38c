-- The CTE documentos_ipi: the IPI of the E510 lines of layouts 002 to 009, exits and entries by
-- the CFOP's first digit (deb, cred), for E520 to compare with the stored settlement.
documentos_ipi AS (
  SELECT COALESCE(sum(CASE WHEN substr(g.cfop, 1, 1) IN ('5', '6', '7') THEN g.vl_ipi END), 0) deb,
         COALESCE(sum(CASE WHEN substr(g.cfop, 1, 1) IN ('1', '2', '3') THEN g.vl_ipi END), 0) cred
    FROM (
#include e510_grupos_002_009
         ) g
)
