-- E316 from NUM_PROC to MES_REF of an obligation of the DIFAL and FCP rows d of the settlement a,
-- and the rows and settlement it reads.
#include obrigacao_processo_mes
  FROM telva_fis.apuracao_difal d
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = d.id_apuracao_icms
