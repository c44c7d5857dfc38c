/* The complementary data of the company of the settlement. A telephone or fax is its digits
   (without "-", ".", "(", ")" and blanks) as ten digits. */
SELECT /*PRG# 8819*/ '0005' reg,
       COALESCE(NULLIF(substr(regexp_replace(trim(emp.nome_fantasia), ' +', ' ', 'g'), 1, 60), ''), ' ') fantasia,
       COALESCE(telva_fis.efd_mascara(CAST(NULLIF(replace(emp.cep, '-', ''), '') AS numeric), 'FM00000000', 99999999.5), ' ') cep,
       COALESCE(NULLIF(substr(regexp_replace(trim(emp.endereco), ' +', ' ', 'g'), 1, 60), ''), ' ') "end",
       COALESCE(NULLIF(emp.numero, ''), ' ') num,
       ' ' compl,
       COALESCE(NULLIF(emp.bairro, ''), ' ') bairro,
       COALESCE(telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fone, '-.() ', ''), '') AS numeric), 'FM0000000000', 9999999999.5), ' ') fone,
       COALESCE(telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fax, '-.() ', ''), '') AS numeric), 'FM0000000000', 9999999999.5), ' ') fax,
       COALESCE(NULLIF(emp.e_mail, ''), ' ') email
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
 WHERE api.id_apuracao_icms = :id_apuracao_icms
