WITH ap AS (SELECT a.* FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms),
     emp AS (SELECT e.cgc, e.inscricao_estadual FROM telva_fis.empresa e JOIN ap ON ap.codigo_empresa = e.codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual))
SELECT DISTINCT '88' AS tipo_registro, '10' AS subtipo_registro, '1' AS periodicidade,
       to_char(a.data_inicial, 'MMYYYY') AS periodo_apuracao,
       telva_fis.campo_numero_texto(CAST(COALESCE(a.tipo_declaracao_dief, 1) AS text), 2, '88-10', 'TIPO_DECLARACAO') AS tipo_declaracao,
       '0' AS declaracao_movimento,
       -- Registration and CNPJ are numbers, written with zeros on the left: zeros on the right
       -- would turn a short one into another number. One of full width, the only valid kind, reads
       -- the same either way.
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(COALESCE(e.inscricao_estadual, '')), '') AS numeric), 0), 9, '88-10',
                               'INSCRICAO_ESTADUAL') AS inscricao_estadual,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(COALESCE(e.cgc, '')), '') AS numeric), 0), 14, '88-10', 'CNPJ') AS cnpj,
       rpad(COALESCE(e.razao_social, ''), 130) AS razao_social,
       rpad(COALESCE(e.nome_fantasia, ''), 130) AS nome_fantasia,
       rpad(COALESCE(telva_fis.formata_logradouro(e.endereco, 'T'), ''), 5) AS tipo_logradouro,
       rpad(COALESCE(telva_fis.formata_logradouro(e.endereco, 'L'), ''), 60) AS nome_logradouro,
       rpad(COALESCE(telva_fis.formata_logradouro(e.endereco, 'N'), ''), 8) AS numero_imovel,
       rpad('', 30) AS complemento,
       rpad(COALESCE(e.bairro, ''), 30) AS bairro,
       COALESCE(telva_fis.campo_digitos(ci.codigo_gia, 6, '88-10', 'COD_MUNICIPIO'), rpad('', 6)) AS cod_municipio,
       rpad(COALESCE(e.uf, ''), 2) AS unidade_federacao,
       telva_fis.campo_numero_texto(replace(COALESCE(e.cep, ''), '-', ''), 8, '88-10', 'COD_ENDERECAMENTO_POSTAL', ' ', true) AS cod_enderecamento_postal,
       -- the area code: the layout takes the first two digits of the telephone
       lpad(substr(translate(COALESCE(e.fone, ''), '()- ', ''), 1, 2), 5) AS ddd_fone,
       telva_fis.campo_numero_texto(substr(translate(COALESCE(e.fone, ''), '()- ', ''), 3), 10, '88-10', 'FONE', ' ') AS fone,
       rpad(COALESCE(e.e_mail, ' '), 60) AS email_contribuinte,
       telva_fis.campo_digitos(COALESCE(a.tipo_tributacao_imposto_dief, 0), 1, '88-10', 'TP_TRIBUT_IMPOSTO') AS tp_tribut_imposto,
       telva_fis.campo_digitos(COALESCE(a.forma_tributacao_imposto_dief, 1), 1, '88-10', 'FORMA_ESCRIT_IMPOSTO') AS forma_escrit_imposto,
       telva_fis.campo_digitos(COALESCE(a.tipo_contribuinte_dief, 0), 1, '88-10', 'TP_CONTRIBUINTE') AS tp_contribuinte,
       CASE WHEN EXISTS (SELECT 1 FROM telva_fis.dief_anexo_iii x WHERE x.id_apuracao_icms = a.id_apuracao_icms)
            THEN '0' ELSE '1' END AS anexo_iii,
       '1' AS anexo_i,
       rpad(COALESCE(a.crc_contador_dief, ' '), 7) AS crc_contador,
       rpad(COALESCE(a.uf_contador_dief, ' '), 2) AS uf_contador,
       rpad(COALESCE(a.nome_contador_dief, ' '), 60) AS nome_contador,
       rpad(substr(translate(COALESCE(a.telefone_contador_dief, ''), '()- ', ''), 1, 2), 5) AS ddd_fone_contador,
       telva_fis.campo_numero_texto(substr(translate(COALESCE(a.telefone_contador_dief, ''), '()- ', ''), 3), 10, '88-10', 'FONE_CONTADOR', ' ', true) AS fone_contador,
       rpad(COALESCE(a.email_contador_dief, ' '), 60) AS email_contador,
       telva_fis.campo_numero_texto(CASE WHEN length(translate(COALESCE(a.cpf_contador_dief, ''), '-./', '')) < 14
                 THEN '   ' || translate(COALESCE(a.cpf_contador_dief, ''), '-./', '')
                 ELSE translate(a.cpf_contador_dief, '-./', '') END, 14, '88-10', 'CPF_CNPJ_CONTADOR', ' ', true) AS cpf_cnpj_contador,
       COALESCE(telva_fis.campo_digitos(a.troca_municipio_dief, 1, '88-10', 'TROCA_MUNICIPIO'), ' ') AS troca_municipio,
       '1' AS anexo_v, '1' AS anexo_i_mensal
  FROM ap a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa AND e.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
  LEFT JOIN telva_fin.cep cp ON cp.cep = e.cep
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = cp.id_cidade
