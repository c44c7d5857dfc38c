/* The fiscal-year configuration that covers the whole period, of the head company of the file's
   companies (a company of key 1 that is a branch of another), else of those companies themselves.
   No row: the run stops at the exercise check. */
WITH empresas AS (
  SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1
),
matrizes AS (
  SELECT DISTINCT f.codigo_empresa codigo
    FROM telva_fis.filial f
   WHERE f.codigo_empresa_filial IN (SELECT codigo FROM empresas)
     AND f.coligada = 0
),
alvo AS (
  SELECT codigo FROM matrizes
  UNION ALL
  SELECT codigo FROM empresas WHERE NOT EXISTS (SELECT 1 FROM matrizes)
)
SELECT /*PRG# 8819*/ '0100' reg,
       substr(regexp_replace(trim(ce.contador_nome), ' +', ' ', 'g'), 1, 100) nome,
       NULLIF(translate(ce.contador_cpf, '-./ ', ''), '') cpf,
       NULLIF(substr(translate(ce.contador_crc, '-./ ', ''), 1, 15), '') crc,
       NULLIF(translate(ce.cnpj_escritorio_contabil, '-./ ', ''), '') cnpj,
       NULLIF(regexp_replace(trim(translate(ce.cep_escritorio_contabil, '.-', '')), ' +', ' ', 'g'), '') cep,
       NULLIF(regexp_replace(trim(ce.end_escritorio_contabil), ' +', ' ', 'g'), '') "END",
       NULLIF(regexp_replace(trim(ce.num_escritorio_contabil), ' +', ' ', 'g'), '') num,
       NULLIF(regexp_replace(trim(ce.compl_escritorio_contabil), ' +', ' ', 'g'), '') compl,
       NULLIF(regexp_replace(trim(ce.bairro_escritorio_contabil), ' +', ' ', 'g'), '') bairro,
       NULLIF(translate(ce.fone_escritorio_contabil, '-() ', ''), '') fone,
       NULLIF(translate(ce.fax_escritorio_contabil, '-() ', ''), '') fax,
       NULLIF(regexp_replace(trim(ce.email_escritorio_contabil), ' +', ' ', 'g'), '') email,
       lpad(CAST(cid.codigo_municipio_ibge AS varchar), 7, '0') cod_mun
  FROM telva_fis.configuracao_exercicio ce
  LEFT JOIN telva_fin.cep cep ON cep.cep = translate(ce.cep_escritorio_contabil, '.-', '')
  LEFT JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
 WHERE ce.codigo_empresa IN (SELECT codigo FROM alvo)
   AND ce.data_inicio <= :data_inicial
   AND ce.data_final >= date_trunc('day', CAST(:data_final AS timestamp))
 ORDER BY ce.codigo_empresa, ce.data_inicio
