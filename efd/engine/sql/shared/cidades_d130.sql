-- The cities cc and ce of collection and delivery of the freight record f: its own, else those of
-- its sender and recipient (of their postal codes, else the ones their registers name); the
-- route's two cities are required.
  LEFT JOIN telva_ven.entidade fr ON fr.id_entidade = f.id_entidade_remetente
  LEFT JOIN telva_fin.cep fpr ON fpr.cep = fr.cep
  LEFT JOIN telva_ven.entidade fd ON fd.id_entidade = f.id_entidade_destinatario
  LEFT JOIN telva_fin.cep fpd ON fpd.cep = fd.cep
  LEFT JOIN telva_fin.cidade cc ON cc.id_cidade = COALESCE(f.id_cidade_coleta, fpr.id_cidade, fr.id_cidade)
  LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = COALESCE(f.id_cidade_entrega, fpd.id_cidade, fd.id_cidade)
