SELECT /*PRG# 8819*/ '0005' reg,
       substr(regexp_replace(trim(COALESCE(emp.nome_fantasia, '')), ' +', ' ', 'g'), 1, 60) fantasia,
       lpad(regexp_replace(COALESCE(emp.cep, ''), '[^0-9]', '', 'g'), 8, '0') cep,
       substr(COALESCE(emp.endereco, ''), 1, 60) "end",
       COALESCE(NULLIF(emp.numero, ''), ' ') num,
       ' ' compl,
       COALESCE(NULLIF(emp.bairro, ''), ' ') bairro,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(emp.fone, ''), '[^0-9]', '', 'g'), 1, 10), ''), ' ') fone,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(emp.fax, ''), '[^0-9]', '', 'g'), 1, 10), ''), ' ') fax,
       COALESCE(NULLIF(emp.e_mail, ''), ' ') email
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
 WHERE api.id_apuracao_icms = :id_apuracao_icms
