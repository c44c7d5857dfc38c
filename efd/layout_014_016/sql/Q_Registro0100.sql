/* The settlement's accountant, the office entity with its postal code and city, the entity whose
   CPF/CNPJ digits are the accountant's CPF (for the e-mail), and the company's postal code and
   city (inner joins: without them there is no row, and the run stops at the exercise check). */
SELECT /*PRG# 8819*/ '0100' reg,
       COALESCE(substr(regexp_replace(trim(api.nome_contador), ' +', ' ', 'g'), 1, 100), ' ') nome,
       COALESCE(substr(lpad(trim(translate(CAST(api.cpf_contador AS varchar), '-./ ', '')), 11, '0'), 1, 11), ' ') cpf,
       COALESCE(substr(translate(api.crc_contador, '-./ ', ''), 1, 15), ' ') crc,
       CASE WHEN esc.tipo_entidade = 'J' THEN COALESCE(translate(esc.cpf_cnpj, '-./ ', ''), ' ') ELSE ' ' END cnpj,
       COALESCE(substr(replace(translate(esc.cep, '.-', ''), ' ', ''), 1, 8), ' ') cep,
       COALESCE(substr(regexp_replace(trim(esc.endereco), ' +', ' ', 'g'), 1, 60), ' ') "end",
       COALESCE(substr(regexp_replace(trim(esc.numero), ' +', ' ', 'g'), 1, 10), ' ') num,
       COALESCE(substr(regexp_replace(trim(esc.complemento), ' +', ' ', 'g'), 1, 60), ' ') compl,
       COALESCE(substr(regexp_replace(trim(esc.bairro), ' +', ' ', 'g'), 1, 60), ' ') bairro,
       COALESCE(substr(translate(esc.fone, '-() ', ''), 1, 11), ' ') fone,
       COALESCE(substr(translate(esc.fax, '-() ', ''), 1, 11), ' ') fax,
       COALESCE(substr(regexp_replace(trim(COALESCE(cont.e_mail, esc.e_mail)), ' +', ' ', 'g'), 1, 100), ' ') email,
       lpad(CAST(COALESCE(cid_esc.codigo_municipio_ibge, cid.codigo_municipio_ibge) AS varchar), 7, '0') cod_mun
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
  LEFT JOIN telva_ven.entidade esc ON esc.id_entidade = api.id_entidade_escritorio
  LEFT JOIN telva_fin.cep cep_esc ON cep_esc.cep = esc.cep
  LEFT JOIN telva_fin.cidade cid_esc ON cid_esc.id_cidade = COALESCE(cep_esc.id_cidade, esc.id_cidade)
  LEFT JOIN LATERAL (SELECT e.e_mail
                       FROM telva_ven.entidade e
                      WHERE telva.so_numero(CAST(e.cpf_cnpj AS varchar)) = CAST(api.cpf_contador AS varchar)
                         OR telva.so_numero(CAST(e.cpf_cnpj AS varchar)) = lpad(CAST(api.cpf_contador AS varchar), 11, '0')
                      ORDER BY e.id_entidade
                      LIMIT 1) cont ON true
 WHERE api.id_apuracao_icms = :id_apuracao_icms
 LIMIT 1
