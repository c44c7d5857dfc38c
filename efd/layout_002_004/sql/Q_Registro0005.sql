/* The connection's current company: names and address with their runs of blanks collapsed. */
SELECT /*PRG# 8819*/ '0005' reg,
       substr(regexp_replace(trim(emp.nome_fantasia), ' +', ' ', 'g'), 1, 60) fantasia,
       lpad(NULLIF(replace(emp.cep, '-', ''), ''), 8, '0') cep,
       substr(regexp_replace(trim(emp.endereco), ' +', ' ', 'g'), 1, 60) "END",
       emp.numero num,
       CAST(NULL AS varchar) compl,
       emp.bairro bairro,
       telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fone, '-.() ', ''), '') AS numeric), 'FM0000000000', 9999999999.5) fone,
       telva_fis.efd_mascara(CAST(NULLIF(translate(emp.fax, '-.() ', ''), '') AS numeric), 'FM0000000000', 9999999999.5) fax,
       emp.e_mail email
  FROM telva_fis.empresa emp
 WHERE emp.codigo_empresa = :codigo_empresa
