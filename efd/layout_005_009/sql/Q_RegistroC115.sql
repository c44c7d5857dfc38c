/* The collection and delivery places of an exit of models 01, 1B and 04 whose order names a
   delivery place: the company's side and the participant's. One execution serves a batch of
   invoices, invoice by invoice. */
SELECT DISTINCT /*PRG# 8819*/ 'C115' reg,
       '0' ind_carga,
       CASE WHEN e.tipo_pessoa = 'J' THEN COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.cgc, ''), '[./-]', '', 'g'), 1, 14), ''), ' ')
            ELSE ' ' END cnpj_col,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.inscricao_estadual, ''), '[./-]', '', 'g'), 1, 14), ''), ' ') ie_col,
       CASE WHEN e.tipo_pessoa = 'F' THEN COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.cgc, ''), '[./-]', '', 'g'), 1, 11), ''), ' ')
            ELSE ' ' END cpf_col,
       COALESCE(lpad(CAST(ce.codigo_municipio_ibge AS varchar), 7, '0'), ' ') cod_mun_col,
       CASE WHEN p.tipo_entidade = 'J' THEN COALESCE(NULLIF(telva.so_numero(p.cpf_cnpj), ''), ' ') ELSE ' ' END cnpj_entg,
       CASE WHEN p.tipo_entidade = 'E' THEN ' ' ELSE COALESCE(NULLIF(telva.so_numero(p.rg_inscricao), ''), ' ') END ie_entg,
       CASE WHEN p.tipo_entidade = 'F' THEN COALESCE(NULLIF(telva.so_numero(p.cpf_cnpj), ''), ' ') ELSE ' ' END cpf_entg,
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
   AND trim(n.modelo) IN ('01', '1B', '04')
 ORDER BY n.id_nota_fiscal, 2, 3, 4, 5, 6, 7, 8, 9, 10
