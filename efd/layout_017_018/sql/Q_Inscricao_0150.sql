/* The participants of the period, one row per participant (the first found: its first document
   of the period), ordered by participant: (a) and (b) the entities of the entries and exits of
   the period of C100, C500, D100 and D500 (not the exit bills that C600 and D600 consolidate);
   (c) the issuers of the entries that acquired the CIAP goods of the period, as G130 names
   them for the movements G125 writes; (d) the entities in key 13 (origin "FE"); (e) the bank
   agencies whose CNPJ is in key 13 (origin "FE").
   CNPJ for a legal person, CPF for a natural one; IE the registrations digits for a legal
   person ("ISENTO" blank), the rural producer registration for others (the producer's property
   with the participant's CNPJ, else the document's property, else the entity's); ie_verificar is the
   registration as the check reads it ("ISENTO" kept). REGISTRO_* are the registration kept with
   the entity as Q_entidade reads it (an agency is no entity: blank), so the check of thousands
   of participants asks nothing more of the server. */
WITH candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem, d.id_nota_fiscal
    FROM telva_fis.efd_documentos_bloco0(:codigo_empresa, :data_inicial, :data_final) d
    LEFT JOIN telva_fis.empresa em ON em.codigo_empresa = d.codigo_empresa
   WHERE d.registro_efd IN ('C100', 'C500', 'D100', 'D500') AND d.id_entidade IS NOT NULL
     -- D100 leaves out the documents of a company without a known postal code
     AND (d.registro_efd <> 'D100' OR telva_fis.efd_cep_com_cidade(em.cep))
     -- the exit bills that C500 and D500 leave out go to C600 and D600, which name no participant
     AND NOT telva_fis.efd_conta_consolidada(d.tipo_documento, d.registro_efd, COALESCE(NULLIF(em.perfil_efd, ''), 'B'),
                                             d.modelo)
  UNION ALL
  SELECT 2, e.id_entidade, CAST(NULL AS varchar), CAST(NULL AS numeric)
    FROM telva_fis.efd_ciap_movimentos(:codigo_empresa, :data_inicial, :data_final) m
    JOIN telva_fis.bem b ON b.id_bem = m.id_bem
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
   WHERE m.tipo_mov IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND e.id_entidade IS NOT NULL
  UNION ALL
  SELECT 3, CAST(k.numero AS numeric), 'FE', CAST(NULL AS numeric)
    FROM telva.clausula_in k
   WHERE k.chave = 13 AND k.numero > 0
),
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.id_entidade, c.origem, c.id_nota_fiscal
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.id_nota_fiscal
)
SELECT /*PRG# 8819*/
       CAST(e.id_entidade AS varchar) cod_part,
       e.id_entidade,
       e.codigo_entidade codigo_cliente,
       substr(trim(e.nome), 1, 100) nome,
       lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
       CASE WHEN e.tipo_entidade = 'J' THEN regexp_replace(COALESCE(e.cpf_cnpj, ''), '[^0-9]', '', 'g') ELSE '' END cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN regexp_replace(COALESCE(e.cpf_cnpj, ''), '[^0-9]', '', 'g') ELSE '' END cpf,
       CASE WHEN e.tipo_entidade = 'J'
            THEN CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN ''
                      ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END
            ELSE regexp_replace(COALESCE(
                   -- the rural producer registration: the property with the participant's CNPJ, else the document's
                   (SELECT min(pr.inscricao_produtor) FROM telva_pec.pecuarista pe
                      JOIN telva_pec.propriedade_rural pr ON pr.id_pecuarista = pe.id_pecuarista
                     WHERE pe.id_entidade = e.id_entidade AND NULLIF(telva.so_numero(CAST(pr.cnpj AS varchar)), '') IS NOT NULL
                       AND telva.so_numero(CAST(pr.cnpj AS varchar)) = telva.so_numero(CAST(e.cpf_cnpj AS varchar))),
                   (SELECT pr.inscricao_produtor FROM telva_nfe.nota_fiscal n
                      JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
                     WHERE n.id_nota_fiscal = p.id_nota_fiscal),
                   e.inscricao_produtor, ''), '[^0-9]', '', 'g') END ie,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END ie_verificar,
       CASE WHEN COALESCE(NULLIF(pa.codigo_bacen, ''), '1058') <> '1058' THEN ''
            ELSE lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0') END cod_mun,
       '' suframa,
       substr(COALESCE(e.endereco, ''), 1, 60) "end",
       substr(COALESCE(e.numero, ''), 1, 10) num,
       substr(COALESCE(e.bairro, ''), 1, 60) bairro,
       COALESCE(e.uf, '') uf,
       e.tipo_entidade tipo,
#include participante_0150_inscricao
UNION ALL
-- (e) the bank agencies of the card-sale bank credits: the CNPJ digits are the participant
SELECT a.cod_part, a.id_entidade, NULL, a.nome, a.cod_pais,
       CASE WHEN a.cod_pais = '01058' THEN a.cnpj ELSE '' END, '', '', '',
       CASE WHEN a.cod_pais = '01058' THEN lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0') ELSE '' END,
       '', a."end", a.num, a.bairro, a.uf, 'J', 'FE', '', '', ''
  FROM (SELECT DISTINCT ON (CAST(telva.so_numero(CAST(ag.cnpj AS varchar)) AS numeric))
               CAST(CAST(telva.so_numero(CAST(ag.cnpj AS varchar)) AS numeric) AS varchar) cod_part,
               CAST(telva.so_numero(CAST(ag.cnpj AS varchar)) AS numeric) id_entidade,
               substr(trim(ag.nome), 1, 100) nome,
               lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
               lpad(telva.so_numero(CAST(ag.cnpj AS varchar)), 14, '0') cnpj,
               substr(COALESCE(ag.endereco, ''), 1, 60) "end", substr(COALESCE(ag.numero, ''), 1, 10) num,
               substr(COALESCE(ag.bairro, ''), 1, 60) bairro, COALESCE(ag.uf, '') uf, ag.id_cidade
          FROM telva_fin.agencia ag
          LEFT JOIN telva_fis.pais pa ON pa.id_pais = ag.id_pais
         WHERE NULLIF(telva.so_numero(CAST(ag.cnpj AS varchar)), '') IS NOT NULL
           AND EXISTS (SELECT 1 FROM telva.clausula_in k
                        WHERE k.chave = 13 AND k.numero > 0
                          AND k.numero = CAST(telva.so_numero(CAST(ag.cnpj AS varchar)) AS numeric))
         ORDER BY 2, ag.id_agencia) a
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = a.id_cidade
 WHERE NOT EXISTS (SELECT 1 FROM telva_ven.entidade e WHERE e.id_entidade = a.id_entidade)
 ORDER BY 2
