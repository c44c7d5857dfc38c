/* Layout 010: one line per state of the settlement's DIFAL and FCP rows (its DIFAL and its FCP
   row share it), or the company's state when there is none; the state binds E310. */
#include apuracao_com_uf_empresa
linhas AS (
  SELECT DISTINCT d.uf FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = :id_apuracao_icms
  UNION ALL
  SELECT a.uf_empresa FROM a
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal d WHERE d.id_apuracao_icms = :id_apuracao_icms)
)
SELECT /*PRG# 8819*/ 'E300' reg, s.uf,
       to_char(a.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(a.data_final, 'DDMMYYYY') dt_fin
  FROM linhas s CROSS JOIN a
 ORDER BY s.uf
