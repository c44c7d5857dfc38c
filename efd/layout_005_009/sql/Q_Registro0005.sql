SELECT /*PRG# 8819*/ '0005' reg,
       COALESCE(NULLIF(substr(regexp_replace(trim(emp.nome_fantasia), ' +', ' ', 'g'), 1, 60), ''), ' ') fantasia,
       COALESCE(lpad(NULLIF(replace(emp.cep, '-', ''), ''), 8, '0'), ' ') cep,
       COALESCE(NULLIF(substr(regexp_replace(trim(emp.endereco), ' +', ' ', 'g'), 1, 60), ''), ' ') "end",
       COALESCE(NULLIF(emp.numero, ''), ' ') num,
       ' ' compl,
       COALESCE(NULLIF(emp.bairro, ''), ' ') bairro,
       COALESCE(lpad(NULLIF(translate(emp.fone, '-.() ', ''), ''), 10, '0'), ' ') fone,
       COALESCE(lpad(NULLIF(translate(emp.fax, '-.() ', ''), ''), 10, '0'), ' ') fax,
       COALESCE(NULLIF(emp.e_mail, ''), ' ') email
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
 WHERE api.id_apuracao_icms = :id_apuracao_icms
