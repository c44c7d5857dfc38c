/* The places of collection (the company) and delivery (the order's delivery place) of an exit of
   model 01, 1B or 04 whose sales order names a delivery place. One execution serves a batch of
   documents, document by document. */
SELECT /*PRG# 8819*/ DISTINCT 'C115' reg,
       '0' ind_carga,
       CASE WHEN e.tipo_pessoa = 'J' THEN COALESCE(NULLIF(substr(translate(e.cgc, '.-/', ''), 1, 14), ''), ' ') ELSE ' ' END cnpj_col,
       COALESCE(NULLIF(substr(translate(COALESCE(e.inscricao_estadual, ''), '.-/', ''), 1, 14), ''), ' ') ie_col,
       CASE WHEN e.tipo_pessoa = 'F' THEN COALESCE(NULLIF(substr(translate(e.cgc, '.-/', ''), 1, 11), ''), ' ') ELSE ' ' END cpf_col,
       COALESCE(telva_fis.efd_mascara(ce.codigo_municipio_ibge, 'FM0000000', 9999999.5), ' ') cod_mun_col,
       CASE WHEN v.tipo_entidade = 'J' THEN COALESCE(NULLIF(substr(telva.so_numero(CAST(v.cpf_cnpj AS varchar)), 1, 14), ''), ' ')
            ELSE ' ' END cnpj_entg,
       CASE WHEN v.tipo_entidade <> 'E'
            THEN COALESCE(NULLIF(substr(telva.so_numero(CAST(v.rg_inscricao AS varchar)), 1, 14), ''), ' ') ELSE ' ' END ie_entg,
       CASE WHEN v.tipo_entidade = 'F' THEN COALESCE(NULLIF(substr(telva.so_numero(CAST(v.cpf_cnpj AS varchar)), 1, 11), ''), ' ')
            ELSE ' ' END cpf_entg,
       COALESCE(telva_fis.efd_mascara(cl.codigo_municipio_ibge, 'FM0000000', 9999999.5), ' ') cod_mun_entg,
       v.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_fis.empresa e ON e.codigo_empresa = v.codigo_empresa
  JOIN telva_ven.pedido ped ON ped.sequencial_pedido = v.sequencial_pedido
  JOIN telva_fin.local_entrega le ON le.id_local_entrega = ped.id_local_entrega
  LEFT JOIN telva_fin.cep cpe ON cpe.cep = e.cep
  LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cpe.id_cidade
  LEFT JOIN telva_fin.cep cpl ON cpl.cep = le.cep
  LEFT JOIN telva_fin.cidade cl ON cl.id_cidade = cpl.id_cidade
 WHERE v.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND trim(v.modelo) IN ('01', '1B', '04')
 ORDER BY v.id_nota_fiscal
