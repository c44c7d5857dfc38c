/* The states of the DIFAL and FCP settlement: those with a DIFAL or FCP row, the company's own
   state when the settlement has none at all, and the states where the company is registered
   as tax substitute (0015), each once, by state. */
-- Unlike layout 018, the states of 0015 come trimmed.
#include registro_e300_estados
  SELECT trim(t.uf_dest) FROM telva_nfe.temp_inscricao_estadual_0015 t WHERE NULLIF(trim(t.uf_dest), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ 'E300' reg, s.uf,
       to_char(a.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(a.data_final, 'DDMMYYYY') dt_fin
  FROM estados s CROSS JOIN a
 WHERE s.uf IS NOT NULL
 ORDER BY s.uf
