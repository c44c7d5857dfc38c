SELECT /*PRG# 8819*/ '0005' reg,
       substr(regexp_replace(trim(emp.nome_fantasia), ' +', ' ', 'g'), 1, 60) fantasia,
       COALESCE(trim(telva_fis.efd_mascara(CAST(NULLIF(replace(emp.cep, '-', ''), '') AS numeric), '00000000', 99999999.5)), ' ') cep,
       COALESCE(substr(regexp_replace(trim(emp.endereco), ' +', ' ', 'g'), 1, 60), ' ') "end",
       COALESCE(emp.numero, ' ') num,
       ' ' compl,
       emp.bairro bairro,
       CASE WHEN emp.fone IS NOT NULL
            THEN trim(telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fone, '-.() ', ''), '') AS numeric), '0000000000', 9999999999.5))
            ELSE ' ' END fone,
       CASE WHEN emp.fax IS NOT NULL
            THEN trim(telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fax, '-.() ', ''), '') AS numeric), '0000000000', 9999999999.5))
            ELSE ' ' END fax,
       COALESCE(emp.e_mail, ' ') email
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
 WHERE api.id_apuracao_icms = :id_apuracao_icms
