-- Each participant of the candidates c once, as the first source (fonte) and origin find it.
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.id_entidade, c.origem
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.origem
)
