/*PRG# 8819*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
-- The documents' participants: the entries and the exits of the period from the run's items
-- (Q_Itens_Periodo), a row per document (its items share its participant, state and origin).
participantes AS (
  SELECT DISTINCT n.cod_part, n.id_entidade, n.uf, n.origem, 0 AS fonte, n.id_nota_fiscal
    FROM pg_temp.pgvat_itens n
   WHERE n.tipo_documento = 0 AND n.registro_efd <> 'C400'
  UNION ALL
  SELECT DISTINCT n.cod_part, n.id_entidade, n.uf, n.origem, 1, n.id_nota_fiscal
    FROM pg_temp.pgvat_itens n
   WHERE n.tipo_documento = 1 AND n.registro_efd <> 'C400' AND n.cod_sit NOT IN ('02', '03', '04', '05')
  UNION ALL
  -- The suppliers of the fixed assets whose CIAP credit has an instalment in the period, unless
  -- written off within it.
  SELECT n.cod_part, n.id_entidade, n.uf, n.origem, 2, n.id_nota_fiscal
    FROM telva_fis.bem b
    JOIN telva_fis.v_nota_entrada_icms n ON n.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND (b.data_baixa IS NULL OR CAST(b.data_baixa AS date) NOT BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND CAST(c.data_movimento AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))),
-- A participant's first row, by source, then by document; its fields are made for that row only,
-- the entity's from its registration.
escolhidos AS (
  SELECT DISTINCT ON (p.cod_part) p.cod_part, p.id_entidade, p.uf, p.origem, p.fonte
    FROM participantes p
   -- A document without a participant (a consumer's NFC-e) registers nobody: its 5400 line keeps
   -- its amounts with an empty COD_REMETENTE.
   WHERE p.cod_part IS NOT NULL
   ORDER BY p.cod_part, p.fonte, p.id_nota_fiscal),
cadastro AS (
  SELECT p.cod_part, p.id_entidade, p.uf, p.origem, p.fonte, e.nome AS razao_social, pp.codigo_bacen, e.tipo_entidade,
         e.cpf_cnpj, e.rg_inscricao, pc.codigo_municipio_ibge AS codigo_municipio, e.endereco, e.numero, e.bairro,
         e.codigo_entidade, e.cep, e.fone
    FROM escolhidos p
    LEFT JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
    LEFT JOIN telva_fin.cidade pc ON pc.id_cidade = e.id_cidade
    LEFT JOIN telva_fis.pais pp ON pp.id_pais = e.id_pais)
SELECT p.cod_part, p.id_entidade, substr(trim(p.razao_social), 1, 100) AS nome,
       lpad(COALESCE(p.codigo_bacen, '1058'), 5, '0') AS cod_pais,
       CASE WHEN p.tipo_entidade = 'J' THEN translate(p.cpf_cnpj, '.-/', '') WHEN p.fonte = 2 THEN '' ELSE ' ' END AS cnpj,
       CASE WHEN p.tipo_entidade = 'F' THEN translate(p.cpf_cnpj, '.-/', '') WHEN p.fonte = 2 THEN '' ELSE ' ' END AS cpf,
       CASE WHEN p.tipo_entidade = 'J' AND upper(trim(COALESCE(p.rg_inscricao, ''))) <> 'ISENTO'
            THEN translate(COALESCE(p.rg_inscricao, ''), '.-/', '')
            ELSE CASE WHEN p.fonte IN (0, 2) THEN '' ELSE ' ' END END AS ie,
       CASE WHEN p.tipo_entidade = 'E' OR p.uf = 'EX' THEN CASE WHEN p.fonte = 2 THEN '' ELSE ' ' END
            ELSE lpad(CAST(p.codigo_municipio AS text), 7, '0') END AS cod_mun,
       ' ' AS suframa, trim(p.endereco) AS "END", substr(trim(p.numero), 1, 10) AS num, p.tipo_entidade AS tipo,
       ' ' AS compl, p.uf, p.origem, trim(p.bairro) AS bairro, p.codigo_entidade AS codigo_cliente,
       p.cep AS cep_dest, p.fone
  FROM cadastro p
 ORDER BY p.cod_part
