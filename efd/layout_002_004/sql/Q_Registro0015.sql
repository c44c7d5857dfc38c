/* The staged registrations. */
SELECT DISTINCT /*PRG# 8819*/ '0015' reg, t.uf_dest uf_st, t.inscricao_estadual_dest ie_st
  FROM telva_nfe.temp_inscricao_estadual_0015 t
 ORDER BY 2, 3
