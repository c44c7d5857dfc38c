-- The chosen participants p with their entity e, its country pa and its city ci.
  FROM primeiro p
  JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = e.id_pais
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = e.id_cidade
