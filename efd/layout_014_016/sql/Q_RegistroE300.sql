/* The states of the DIFAL and FCP settlement: those with a DIFAL or FCP row, the company's own
   state when the settlement has none at all, and the states where the company is registered
   as tax substitute (0015), each once, by state. */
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
  SELECT trim(t.uf_dest) FROM telva_nfe.temp_inscricao_estadual_0015 t WHERE NULLIF(trim(t.uf_dest), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ 'E300' reg, s.uf,
       to_char(a.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(a.data_final, 'DDMMYYYY') dt_fin
  FROM estados s CROSS JOIN a
 WHERE s.uf IS NOT NULL
 ORDER BY s.uf
