/* The states of the DIFAL and FCP settlement, each once: those with a row of the settlement, the
   company's state when the settlement has none at all, and from layout 012 the states staged for
   0015 (substitute registrations) without a row. */
#include apuracao_com_uf_empresa
estados AS (
  SELECT d.uf FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = :id_apuracao_icms
  UNION
  SELECT a.uf_empresa FROM a
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = :id_apuracao_icms)
  UNION
  SELECT t.uf_dest FROM telva_nfe.temp_inscricao_estadual_0015 t
   WHERE CAST(:leiaute AS varchar) >= '012'
     AND NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal d
                      WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = t.uf_dest)
)
SELECT /*PRG# 8819*/ 'E300' reg, s.uf,
       to_char(a.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(a.data_final, 'DDMMYYYY') dt_fin,
       a.id_apuracao_icms
  FROM estados s CROSS JOIN a
 WHERE s.uf IS NOT NULL
 ORDER BY s.uf
