-- C115 from COD_MUN_ENTG on: the invoices n of the batch (:id_nota_fiscal) with their company e, the
-- delivery place le of their order and the participant p, with the cities of both places.
       COALESCE(lpad(CAST(cl.codigo_municipio_ibge AS varchar), 7, '0'), ' ') cod_mun_entg,
       n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
  JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN telva_ven.pedido ped ON ped.sequencial_pedido = n.sequencial_pedido
  JOIN telva_fin.local_entrega le ON le.id_local_entrega = ped.id_local_entrega
  LEFT JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade
  LEFT JOIN telva_fin.cep cpe ON cpe.cep = e.cep
  LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cpe.id_cidade
  LEFT JOIN telva_fin.cep cpl ON cpl.cep = le.cep
  LEFT JOIN telva_fin.cidade cl ON cl.id_cidade = cpl.id_cidade
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND n.tipo_documento = 1
