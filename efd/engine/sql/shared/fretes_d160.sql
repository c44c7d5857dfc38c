-- The freight records f of the exit document n with their sender r and recipient d and their
-- cities cr and cd: of their postal codes, else the one their register names (the city is
-- required).
  FROM telva_nfe.nota_fiscal n
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = n.sequencial_nota
  JOIN telva_ven.entidade r ON r.id_entidade = f.id_entidade_remetente
  JOIN telva_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario
  LEFT JOIN telva_fin.cep pr ON pr.cep = r.cep
  LEFT JOIN telva_fin.cidade cr ON cr.id_cidade = COALESCE(pr.id_cidade, r.id_cidade)
  LEFT JOIN telva_fin.cep pd ON pd.cep = d.cep
  LEFT JOIN telva_fin.cidade cd ON cd.id_cidade = COALESCE(pd.id_cidade, d.id_cidade)
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND n.tipo_documento = 1
