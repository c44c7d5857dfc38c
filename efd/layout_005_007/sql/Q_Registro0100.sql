/* The accountant kept in the settlement row and its accounting office (outer joins), the entity
   whose CPF is the accountant's (outer join). Names and addresses lose their outer blanks and runs
   of blanks. Layout 007 writes them as layout 010 does: cut to the guide's lengths, the office's
   CNPJ only for a legal person, the e-mail of the accountant's entity else the office's. Layouts
   005 and 006 cut nothing, write the office's document whatever its type and only the e-mail of
   the accountant's entity. The postal code and city of the company are inner joins: without them
   there is no row and the run stops at the exercise check. */
WITH dados AS (
  SELECT CAST(:leiaute AS varchar) = '007' corta,
         regexp_replace(trim(api.nome_contador), ' +', ' ', 'g') nome,
         translate(api.crc_contador, '-./ ', '') crc,
         esc.tipo_entidade,
         NULLIF(translate(esc.cpf_cnpj, '-./ ', ''), '') cnpj,
         replace(translate(esc.cep, '.-', ''), ' ', '') cep,
         regexp_replace(trim(esc.endereco), ' +', ' ', 'g') logradouro,
         regexp_replace(trim(esc.numero), ' +', ' ', 'g') numero,
         regexp_replace(trim(esc.complemento), ' +', ' ', 'g') complemento,
         regexp_replace(trim(esc.bairro), ' +', ' ', 'g') bairro,
         translate(esc.fone, '-() ', '') fone,
         translate(esc.fax, '-() ', '') fax,
         cont.e_mail email_contador,
         esc.e_mail email_escritorio,
         COALESCE(cid_esc.codigo_municipio_ibge, cid.codigo_municipio_ibge) codigo_municipio,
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
)
SELECT /*PRG# 8819*/ '0100' reg,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.nome, 1, 100) ELSE d.nome END, ''), ' ') nome,
       COALESCE(substr(lpad(translate(CAST(d.cpf_contador AS varchar), '-./ ', ''), 11, '0'), 1, 11), ' ') cpf,
       COALESCE(NULLIF(substr(d.crc, 1, 15), ''), ' ') crc,
       CASE WHEN NOT d.corta OR d.tipo_entidade = 'J' THEN COALESCE(d.cnpj, ' ') ELSE ' ' END cnpj,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.cep, 1, 8) ELSE d.cep END, ''), ' ') cep,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.logradouro, 1, 60) ELSE d.logradouro END, ''), ' ') "end",
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.numero, 1, 10) ELSE d.numero END, ''), ' ') num,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.complemento, 1, 60) ELSE d.complemento END, ''), ' ') compl,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.bairro, 1, 60) ELSE d.bairro END, ''), ' ') bairro,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.fone, 1, 11) ELSE d.fone END, ''), ' ') fone,
       COALESCE(NULLIF(CASE WHEN d.corta THEN substr(d.fax, 1, 11) ELSE d.fax END, ''), ' ') fax,
       COALESCE(NULLIF(CASE WHEN d.corta
                            THEN substr(telva.retira_espacos(COALESCE(NULLIF(d.email_contador, ''), d.email_escritorio)), 1, 100)
                            ELSE telva.retira_espacos(d.email_contador) END, ''), ' ') email,
       COALESCE(to_char(d.codigo_municipio, 'FM0000000'), ' ') cod_mun,
       d.codigo_empresa,
       d.cpf_contador,
       d.cpf_cnpj_contador,
       d.id_entidade_escritorio
  FROM dados d
