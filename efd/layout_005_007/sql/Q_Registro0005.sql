/* The complementary data of the company of the settlement. A telephone or fax is its digits
   (without "-", ".", "(", ")" and blanks) as ten digits. Layout 007 cuts the trade name and the
   address to 60 characters; 005 and 006 write them whole. */
WITH emp AS (
  SELECT e.*,
         regexp_replace(trim(e.nome_fantasia), ' +', ' ', 'g') fantasia,
         regexp_replace(trim(e.endereco), ' +', ' ', 'g') logradouro,
         CAST(:leiaute AS varchar) = '007' corta
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms
)
SELECT /*PRG# 8819*/ '0005' reg,
       COALESCE(NULLIF(CASE WHEN emp.corta THEN substr(emp.fantasia, 1, 60) ELSE emp.fantasia END, ''), ' ') fantasia,
       COALESCE(to_char(CAST(NULLIF(replace(emp.cep, '-', ''), '') AS numeric), 'FM00000000'), ' ') cep,
       COALESCE(NULLIF(CASE WHEN emp.corta THEN substr(emp.logradouro, 1, 60) ELSE emp.logradouro END, ''), ' ') "end",
       COALESCE(NULLIF(emp.numero, ''), ' ') num,
       ' ' compl,
       COALESCE(NULLIF(emp.bairro, ''), ' ') bairro,
       COALESCE(to_char(CAST(NULLIF(translate(emp.fone, '-.() ', ''), '') AS numeric), 'FM0000000000'), ' ') fone,
       COALESCE(to_char(CAST(NULLIF(translate(emp.fax, '-.() ', ''), '') AS numeric), 'FM0000000000'), ' ') fax,
       COALESCE(NULLIF(emp.e_mail, ''), ' ') email
  FROM emp
