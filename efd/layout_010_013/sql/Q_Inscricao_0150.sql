/* The participants of the period, one row per participant (the first found), ordered by
   participant: the parties of the entries (by the later of entry and issue date) and exits (not
   NFC-e, nor the bills that C600 and D600 consolidate) of C100, C500, D100 and D500 that are not
   cancelled, denied or voided; the suppliers of
   the fixed assets with CIAP installments in the period, not written off before it; the entities of
   key 13 (origin "FE"). A document gives the CNPJ or CPF it carries (layout 010: the entity's),
   else the entity's. IE: for a legal person the registration without ".", "-" and "/" ("ISENTO"
   blank), blank for others; ie_verificar is the registration as the check reads it. */
-- The documents themselves, each once, with at least one item (the rows of the item views): the
-- parties are the documents', so the month's items are never read one by one.
WITH documentos AS (
  SELECT n.id_entidade, n.origem, n.cnpj_cpf_dest
    FROM telva_nfe.nota_fiscal n
    JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
#include situacao_do_documento
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.tipo_documento = 0
     AND n.situacao <> 'D'
     AND GREATEST(n.data_saida_entrada, n.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND GREATEST(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
     AND s.cod_sit NOT IN ('02', '03', '04', '05')
     -- from layout 012 D100 leaves out the documents of a company without a known postal code
     AND (n.registro_efd <> 'D100' OR CAST(:leiaute AS varchar) < '012' OR telva_fis.efd_cep_com_cidade(e.cep))
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
  UNION
  SELECT n.id_entidade, n.origem, n.cnpj_cpf_dest
    FROM telva_nfe.nota_fiscal n
    JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
#include situacao_do_documento
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.tipo_documento = 1
     AND n.situacao <> 'D'
     AND n.data_emissao >= CAST(:data_inicial AS timestamp)
     AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
     AND s.cod_sit NOT IN ('02', '03', '04', '05')
     -- from layout 012 D100 leaves out the documents of a company without a known postal code
     AND (n.registro_efd <> 'D100' OR CAST(:leiaute AS varchar) < '012' OR telva_fis.efd_cep_com_cidade(e.cep))
     AND n.modelo <> '65'
     -- the exit bills that C600 and D600 consolidate name no participant
     AND NOT telva_fis.efd_conta_consolidada(n.tipo_documento, n.registro_efd, COALESCE(NULLIF(e.perfil_efd, ''), 'B'),
                                             n.modelo)
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
),
candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem,
         CASE WHEN CAST(:leiaute AS varchar) = '010' THEN NULL ELSE NULLIF(translate(d.cnpj_cpf_dest, '.-/', ''), '') END
           documento
    FROM documentos d
   WHERE d.id_entidade IS NOT NULL
  UNION ALL
  -- the party of the entry that brought the asset (G130's, by the entry item's sequence), else
  -- the supplier kept with it
  SELECT 2, COALESCE(e.id_entidade, n.id_entidade, b.id_entidade_fornecedor), CAST(NULL AS varchar),
         CAST(NULL AS varchar)
    FROM telva_fis.bem b
    LEFT JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
    LEFT JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
    LEFT JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
   WHERE b.codigo_empresa = :codigo_empresa
     AND COALESCE(e.id_entidade, n.id_entidade, b.id_entidade_fornecedor) IS NOT NULL
     AND (b.data_baixa IS NULL
          OR (b.data_baixa >= CAST(:data_inicial AS timestamp)
              AND b.data_baixa < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= CAST(:data_inicial AS timestamp)
                    AND c.data_movimento < CAST(:data_final AS timestamp) + INTERVAL '1 day')
  UNION ALL
  SELECT 3, CAST(k.numero AS numeric), 'FE', CAST(NULL AS varchar)
    FROM telva.clausula_in k
   WHERE k.chave = 13 AND k.numero > 0
),
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.id_entidade, c.origem, c.documento
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.origem, c.documento
)
SELECT /*PRG# 8819*/
       telva.so_numero(CAST(e.id_entidade AS varchar)) cod_part,
       e.id_entidade,
       (SELECT min(cl.codigo_cliente) FROM telva_fin.cliente cl WHERE cl.id_entidade = e.id_entidade) codigo_cliente,
       substr(trim(e.nome), 1, 100) nome,
       lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
       CASE WHEN p.documento IS NOT NULL
            THEN CASE WHEN e.tipo_entidade = 'J' OR length(p.documento) = 14 THEN p.documento ELSE '' END
            WHEN e.tipo_entidade = 'J' THEN COALESCE(translate(e.cpf_cnpj, '.-/', ''), '')
            ELSE '' END cnpj,
       CASE WHEN p.documento IS NOT NULL
            THEN CASE WHEN e.tipo_entidade = 'F' AND length(p.documento) < 14 THEN p.documento ELSE '' END
            WHEN e.tipo_entidade = 'F' THEN COALESCE(translate(e.cpf_cnpj, '.-/', ''), '')
            ELSE '' END cpf,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.tipo_entidade <> 'J' THEN ''
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END ie,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END ie_verificar,
       CASE WHEN e.tipo_entidade = 'E' THEN '' ELSE COALESCE(telva_fis.efd_mascara(ci.codigo_municipio_ibge, 'FM0000000', 9999999.5), '') END
         cod_mun,
       '' suframa,
       COALESCE(trim(e.endereco), '') "end",
       COALESCE(substr(trim(e.numero), 1, 10), '') num,
       '' compl,
       COALESCE(trim(e.bairro), '') bairro,
       COALESCE(e.uf, '') uf,
       e.tipo_entidade tipo,
       COALESCE(p.origem, '') origem
#include participante_0150_entidade
 ORDER BY 1
