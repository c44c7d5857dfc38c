/* The states of the DIFAL and FCP settlement: those with a settlement row, the state of the
   company when the settlement has none at all, and the states where the company is registered
   as tax substitute (0015), each once, by state. */
#include registro_e300_estados
  SELECT t.uf_dest FROM telva_nfe.temp_inscricao_estadual_0015 t WHERE NULLIF(trim(t.uf_dest), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ 'E300' reg, s.uf,
       to_char(a.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(a.data_final, 'DDMMYYYY') dt_fin
  FROM estados s CROSS JOIN a
 WHERE s.uf IS NOT NULL
 ORDER BY s.uf
