/* Names and addresses lose their outer blanks and runs of blanks, never the blanks between words.
   The accountant kept in the settlement row and its accounting office (outer joins), the e-mail of
   the entity whose CPF is the accountant's (outer join). The postal code and city of the company are
   inner joins: without them there is no row and the run stops at the exercise check. */
SELECT /*PRG# 8819*/ '0100' reg,
       COALESCE(NULLIF(substr(regexp_replace(trim(api.nome_contador), ' +', ' ', 'g'), 1, 100), ''), ' ') nome,
       COALESCE(substr(lpad(translate(CAST(api.cpf_contador AS varchar), '-./ ', ''), 11, '0'), 1, 11), ' ') cpf,
       COALESCE(NULLIF(substr(translate(api.crc_contador, '-./ ', ''), 1, 15), ''), ' ') crc,
       CASE WHEN esc.tipo_entidade = 'J' THEN COALESCE(NULLIF(translate(esc.cpf_cnpj, '-./ ', ''), ''), ' ')
            ELSE ' ' END cnpj,
       COALESCE(NULLIF(substr(replace(translate(esc.cep, '.-', ''), ' ', ''), 1, 8), ''), ' ') cep,
       COALESCE(NULLIF(substr(regexp_replace(trim(esc.endereco), ' +', ' ', 'g'), 1, 60), ''), ' ') "end",
       COALESCE(NULLIF(substr(regexp_replace(trim(esc.numero), ' +', ' ', 'g'), 1, 10), ''), ' ') num,
       COALESCE(NULLIF(substr(regexp_replace(trim(esc.complemento), ' +', ' ', 'g'), 1, 60), ''), ' ') compl,
       COALESCE(NULLIF(substr(regexp_replace(trim(esc.bairro), ' +', ' ', 'g'), 1, 60), ''), ' ') bairro,
       COALESCE(NULLIF(substr(translate(esc.fone, '-() ', ''), 1, 11), ''), ' ') fone,
       COALESCE(NULLIF(substr(translate(esc.fax, '-() ', ''), 1, 11), ''), ' ') fax,
       -- the accountant entity's e-mail, else the office's; layouts 005 and 006 know the entity's alone
       COALESCE(NULLIF(substr(telva.retira_espacos(
                    CASE WHEN CAST(:leiaute AS varchar) IN ('005', '006') THEN cont.e_mail
                         ELSE COALESCE(NULLIF(cont.e_mail, ''), esc.e_mail) END), 1, 100), ''), ' ') email,
       COALESCE(telva_fis.efd_mascara(COALESCE(cid_esc.codigo_municipio_ibge, cid.codigo_municipio_ibge), 'FM0000000', 9999999.5), ' ') cod_mun,
       api.codigo_empresa,
       api.cpf_contador,
       cont.cpf_cnpj cpf_cnpj_contador,
       api.id_entidade_escritorio
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
  LEFT JOIN telva_ven.entidade esc ON esc.id_entidade = api.id_entidade_escritorio
  LEFT JOIN telva_fin.cidade cid_esc ON cid_esc.id_cidade = esc.id_cidade
  LEFT JOIN LATERAL (SELECT e.e_mail, e.cpf_cnpj
                       FROM telva_ven.entidade e
                      WHERE CAST(NULLIF(telva.so_numero(CAST(e.cpf_cnpj AS varchar)), '') AS numeric) = api.cpf_contador
                      ORDER BY e.id_entidade
                      LIMIT 1) cont ON true
 WHERE api.id_apuracao_icms = :id_apuracao_icms
