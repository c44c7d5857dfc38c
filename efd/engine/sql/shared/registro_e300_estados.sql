-- The settlement a (:id_apuracao_icms) with its company's state, and the start of the CTE estados:
-- the states of its DIFAL and FCP rows, or the company's own when it has none; the query ends the
-- CTE with the states of 0015 after the closing UNION.
#include apuracao_com_uf_empresa
estados AS (
  SELECT d.uf FROM telva_fis.apuracao_difal d JOIN a ON a.id_apuracao_icms = d.id_apuracao_icms
  UNION
  SELECT a.uf_empresa FROM a
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = a.id_apuracao_icms)
  UNION
