/* The accountant kept in the settlement row and its accounting office. The postal
   code and city of the company are inner joins: without them there is no row, and the run stops at the
   exercise check. */
SELECT /*PRG# 8819*/ '0100' reg,
       substr(regexp_replace(trim(COALESCE(api.nome_contador, '')), ' +', ' ', 'g'), 1, 100) nome,
       lpad(CAST(COALESCE(api.cpf_contador, 0) AS varchar), 11, '0') cpf,
       substr(regexp_replace(COALESCE(api.crc_contador, ''), '[^0-9]', '', 'g'), 1, 15) crc,
       CASE WHEN esc.tipo_entidade = 'J' THEN regexp_replace(COALESCE(esc.cpf_cnpj, ''), '[^0-9]', '', 'g') ELSE ' ' END cnpj,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(esc.cep, ''), '[^0-9]', '', 'g'), 1, 8), ''), ' ') cep,
       COALESCE(NULLIF(substr(esc.endereco, 1, 60), ''), ' ') "end",
       COALESCE(NULLIF(substr(esc.numero, 1, 10), ''), ' ') num,
       COALESCE(NULLIF(substr(esc.complemento, 1, 60), ''), ' ') compl,
       COALESCE(NULLIF(substr(esc.bairro, 1, 60), ''), ' ') bairro,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(esc.fone, ''), '[^0-9]', '', 'g'), 1, 11), ''), ' ') fone,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(esc.fax, ''), '[^0-9]', '', 'g'), 1, 11), ''), ' ') fax,
       COALESCE(NULLIF(substr(COALESCE(cont.e_mail, esc.e_mail), 1, 100), ''), ' ') email,
       lpad(CAST(COALESCE(cid_esc.codigo_municipio_ibge, cid.codigo_municipio_ibge) AS varchar), 7, '0') cod_mun
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
  LEFT JOIN telva_ven.entidade esc ON esc.id_entidade = api.id_entidade_escritorio
  LEFT JOIN telva_fin.cidade cid_esc ON cid_esc.id_cidade = esc.id_cidade
  LEFT JOIN LATERAL (SELECT e.e_mail
                       FROM telva_ven.entidade e
                      WHERE CASE WHEN CAST(:leiaute AS varchar) = '017'
                                 -- Layout 017: any entity whose digits are the number of the CPF.
                                 THEN CAST(NULLIF(regexp_replace(COALESCE(e.cpf_cnpj, ''), '[^0-9]', '', 'g'), '')
                                           AS numeric) = api.cpf_contador
                                 ELSE regexp_replace(COALESCE(e.cpf_cnpj, ''), '[^0-9]', '', 'g')
                                      = lpad(CAST(api.cpf_contador AS varchar), 11, '0')
                            END
                      LIMIT 1) cont ON true
 WHERE api.id_apuracao_icms = :id_apuracao_icms
