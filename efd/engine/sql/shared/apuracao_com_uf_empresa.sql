-- The CTE a: the settlement :id_apuracao_icms with its period and its company's state (E300).
WITH a AS (
  SELECT api.id_apuracao_icms, api.data_inicial, api.data_final, e.uf uf_empresa
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms
),
