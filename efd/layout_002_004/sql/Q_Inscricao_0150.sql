/* The participants of the period, one row per participant (the first found), ordered by
   participant: the entities of the entries (later of entry and issue) and exits that C100, C500,
   D100 and D500 write (not the consumer sales notes of C300 and C350, nor a profile-B file's exit
   bills, which C600 and D600 sum, nor a bill without value);
   the suppliers of the file's companies' CIAP goods with movement in the period.
   CNPJ for a legal person, CPF for a natural one; IE the registration's digits for a legal person ("ISENTO" blank), blank for others; ie_verificar the
   registration as the check reads it ("ISENTO" kept); no municipality for a foreign one. */
WITH candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem
    FROM telva_nfe.temp_efd002_004_notas_bloco0 d
   WHERE d.escrito AND d.id_entidade IS NOT NULL
  UNION ALL
  SELECT 2, b.id_entidade_fornecedor, CAST(NULL AS varchar)
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
   WHERE b.id_entidade_fornecedor IS NOT NULL
),
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.id_entidade, c.origem
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.origem
)
SELECT /*PRG# 8819*/
       telva.so_numero(CAST(e.id_entidade AS varchar)) cod_part,
       e.id_entidade,
       e.codigo_entidade codigo_cliente,
       substr(trim(e.nome), 1, 100) nome,
       lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
       CASE WHEN e.tipo_entidade = 'J' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cpf,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.tipo_entidade <> 'J' THEN ''
            ELSE translate(COALESCE(e.rg_inscricao, ''), '.-/', '') END ie,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE translate(COALESCE(e.rg_inscricao, ''), '.-/', '') END ie_verificar,
       CASE WHEN COALESCE(NULLIF(pa.codigo_bacen, ''), '1058') <> '1058' THEN ''
            ELSE COALESCE(lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0'), '') END cod_mun,
       '' suframa,
       trim(COALESCE(e.endereco, '')) "end",
       substr(trim(COALESCE(e.numero, '')), 1, 10) num,
       trim(COALESCE(e.bairro, '')) bairro,
       COALESCE(e.uf, '') uf,
       e.tipo_entidade tipo,
       COALESCE(p.origem, '') origem
  FROM primeiro p
  JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = e.id_pais
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = e.id_cidade
 ORDER BY e.id_entidade
