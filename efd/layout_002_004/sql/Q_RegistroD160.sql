/* The cargo of a transport document not cancelled or denied, from its freight records: sender
   and recipient with their documents and registrations. Layout 004 strips '.', '-', '/' and
   blanks, gives a registration only to a company, and takes the cities of their postal codes
   (else the ones their registers name); layouts 002 and 003 strip '.', '-' and '/' only, give every entity its registration as
   stored, and take the freight's cities of collection and delivery. An exempt entity ("ISENTO")
   has no registration in any layout. */
SELECT DISTINCT /*PRG# 8819*/ 'D160' reg,
       ' ' despacho,
       COALESCE(NULLIF(substr(translate(COALESCE(r.cpf_cnpj, ''), d.sinais, ''), 1, 14), ''), ' ') cnpj_cpf_rem,
       CASE WHEN upper(translate(COALESCE(r.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO' AND (d.antigo OR r.tipo_entidade = 'J')
            THEN COALESCE(NULLIF(substr(translate(COALESCE(r.rg_inscricao, ''), d.sinais, ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_rem,
       COALESCE(lpad(CAST(CASE WHEN d.antigo THEN cc.codigo_municipio_ibge ELSE cr.codigo_municipio_ibge END AS varchar),
                     7, '0'), ' ') cod_mun_ori,
       COALESCE(NULLIF(substr(translate(COALESCE(t.cpf_cnpj, ''), d.sinais, ''), 1, 14), ''), ' ') cnpj_cpf_dest,
       CASE WHEN upper(translate(COALESCE(t.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO' AND (d.antigo OR t.tipo_entidade = 'J')
            THEN COALESCE(NULLIF(substr(translate(COALESCE(t.rg_inscricao, ''), d.sinais, ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_dest,
       COALESCE(lpad(CAST(CASE WHEN d.antigo THEN ce.codigo_municipio_ibge ELSE cd.codigo_municipio_ibge END AS varchar),
                     7, '0'), ' ') cod_mun_dest
  FROM (SELECT CAST(:leiaute AS varchar) < '004' antigo,
               CASE WHEN CAST(:leiaute AS varchar) < '004' THEN '.-/' ELSE '.-/ ' END sinais) d
  CROSS JOIN telva_nfe.nota_fiscal n
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = n.sequencial_nota
  JOIN telva_ven.entidade r ON r.id_entidade = f.id_entidade_remetente
  JOIN telva_ven.entidade t ON t.id_entidade = f.id_entidade_destinatario
  LEFT JOIN telva_fin.cep pr ON pr.cep = r.cep
  LEFT JOIN telva_fin.cidade cr ON cr.id_cidade = COALESCE(pr.id_cidade, r.id_cidade)
  LEFT JOIN telva_fin.cep pd ON pd.cep = t.cep
  LEFT JOIN telva_fin.cidade cd ON cd.id_cidade = COALESCE(pd.id_cidade, t.id_cidade)
  LEFT JOIN telva_fin.cidade cc ON cc.id_cidade = f.id_cidade_coleta
  LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = f.id_cidade_entrega
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 3, 6
