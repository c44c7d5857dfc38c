-- The settlement a (:id_apuracao_icms) with its company's state, and the start of the CTE estados:
-- the states of its DIFAL and FCP rows, or the company's own when it has none; the query ends the
-- CTE with the states of 0015 after the closing UNION.
WITH a AS (
  SELECT api.id_apuracao_icms, api.data_inicial, api.data_final, e.uf uf_empresa
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms
),
estados AS (
  SELECT d.uf FROM telva_fis.apuracao_difal d JOIN a ON a.id_apuracao_icms = d.id_apuracao_icms
  UNION
  SELECT a.uf_empresa FROM a
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = a.id_apuracao_icms)
  UNION
