/* The cargo of a transport document not cancelled or denied, from its freight records: sender
   and recipient with their documents and registrations (no '.', '-', '/' or blank) and the
   cities of their postal codes, else the ones their registers name. */
SELECT DISTINCT /*PRG# 8819*/ 'D160' reg,
       ' ' despacho,
       COALESCE(NULLIF(substr(translate(COALESCE(r.cpf_cnpj, ''), '.-/ ', ''), 1, 14), ''), ' ') cnpj_cpf_rem,
       CASE WHEN r.tipo_entidade = 'J' AND upper(translate(COALESCE(r.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO'
            THEN COALESCE(NULLIF(substr(translate(COALESCE(r.rg_inscricao, ''), '.-/ ', ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_rem,
       COALESCE(lpad(CAST(cr.codigo_municipio_ibge AS varchar), 7, '0'), ' ') cod_mun_ori,
       COALESCE(NULLIF(substr(translate(COALESCE(d.cpf_cnpj, ''), '.-/ ', ''), 1, 14), ''), ' ') cnpj_cpf_dest,
       CASE WHEN d.tipo_entidade = 'J' AND upper(translate(COALESCE(d.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO'
            THEN COALESCE(NULLIF(substr(translate(COALESCE(d.rg_inscricao, ''), '.-/ ', ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_dest,
       COALESCE(lpad(CAST(cd.codigo_municipio_ibge AS varchar), 7, '0'), ' ') cod_mun_dest
  FROM telva_nfe.nota_fiscal n
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = n.sequencial_nota
  JOIN telva_ven.entidade r ON r.id_entidade = f.id_entidade_remetente
  JOIN telva_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario
  LEFT JOIN telva_fin.cep pr ON pr.cep = r.cep
  LEFT JOIN telva_fin.cidade cr ON cr.id_cidade = COALESCE(pr.id_cidade, r.id_cidade)
  LEFT JOIN telva_fin.cep pd ON pd.cep = d.cep
  LEFT JOIN telva_fin.cidade cd ON cd.id_cidade = COALESCE(pd.id_cidade, d.id_cidade)
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 3, 6
