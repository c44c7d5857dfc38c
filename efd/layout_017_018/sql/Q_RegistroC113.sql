/* Documents the invoice refers to, under its first C110 line: the entries and exits it returns;
   for a complementary note of a cattle settlement, the settlement's own note; for the entry note
   of a cattle settlement, the rural producers' notes of its purchase order (the producer's
   operation and issuer, the entry note's participant); and, for an exit of a point of sale, the
   NFC-e it stands for. The participant is the referenced document's, else the invoice's own; an
   NFC-e names none. The referenced documents are read by their keys alone, whatever the sizes
   of the tables. Layout 017 adds the documents an entry of the supplies module refers to. One
   execution serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc,
       r.chv_doce, r.origem, r.id_nota_fiscal
  FROM (SELECT CAST(ref.tipo_documento AS varchar) ind_oper, CAST(ref.emitente AS varchar) ind_emit,
               CAST(COALESCE(ref.id_entidade, n.id_entidade) AS varchar) cod_part,
               COALESCE(NULLIF(trim(ref.modelo), ''), '55') cod_mod,
               COALESCE(NULLIF(substr(replace(COALESCE(ref.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
               substr(CAST(ref.documento AS varchar), 1, 9) num_doc, to_char(ref.data_emissao, 'DDMMYYYY') dt_doc,
               CASE WHEN COALESCE(NULLIF(trim(ref.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(ref.chave_acesso, ''), ' ')
                    ELSE ' ' END chv_doce,
               CASE ref.tipo_documento WHEN 0 THEN 'ENTRADA' ELSE 'SAIDAS' END origem, ref.documento,
               ref.id_nota_fiscal id_referenciada, d.id_nota_fiscal
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal
          CROSS JOIN LATERAL (SELECT r.* FROM telva_nfe.nota_fiscal r
                               WHERE r.id_nota_fiscal = d.id_nota_fiscal_referenciada OFFSET 0) ref
         WHERE d.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND (ref.tipo_documento = 0 AND ref.codigo_empresa = n.codigo_empresa
                OR ref.tipo_documento = 1 AND ref.codigo_empresa = n.codigo_empresa
                   AND COALESCE(trim(ref.modelo), ' ') NOT IN ('65', '59'))
        UNION ALL
        -- The settlement's own note, under a complementary note of the same cattle settlement.
        SELECT CAST(ref.tipo_documento AS varchar), CAST(ref.emitente AS varchar),
               CAST(COALESCE(ref.id_entidade, n.id_entidade) AS varchar),
               COALESCE(NULLIF(trim(ref.modelo), ''), '55'),
               COALESCE(NULLIF(substr(replace(COALESCE(ref.serie, ''), ' ', ''), 1, 3), ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               CASE WHEN COALESCE(NULLIF(trim(ref.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(ref.chave_acesso, ''), ' ')
                    ELSE ' ' END,
               'COMPLEMENTO', ref.documento, ref.id_nota_fiscal, c.id_nota_fiscal
#include complementos_c113_do_acerto
           AND n.tipo_documento = 0
           AND ref.id_nota_fiscal <> c.id_nota_fiscal
        UNION ALL
        -- The rural producers' notes of the purchase order that the cattle settlement of this
        -- entry note settles; model 7 is no fiscal document.
        SELECT CASE WHEN nat.operacao = 'E' THEN '0' ELSE '1' END,
               CASE WHEN NULLIF(telva.so_numero(CAST(pe.cpf_cnpj AS varchar)), '') = telva.so_numero(CAST(emp.cgc AS varchar))
                    THEN '0' ELSE '1' END,
               COALESCE(CAST(n.id_entidade AS varchar), ' '),
               CASE WHEN p.modelo = 5 THEN '55' WHEN p.modelo IS NULL THEN '04'
                    ELSE lpad(CAST(p.modelo AS varchar), 2, '0') END,
               COALESCE(NULLIF(substr(replace(COALESCE(p.serie, ''), ' ', ''), 1, 3), ''), ' '),
               substr(p.numero_nota_fiscal_produtor, 1, 9), to_char(p.data_emissao, 'DDMMYYYY'),
               CASE WHEN p.modelo = 5 THEN COALESCE(NULLIF(p.chave_acesso, ''), ' ') ELSE ' ' END,
               'PRODUTOR', CAST(NULLIF(telva.so_numero(CAST(p.numero_nota_fiscal_produtor AS varchar)), '') AS numeric),
               p.id_nota_fiscal_produtor, n.id_nota_fiscal
#include registro_c113_produtores
        UNION ALL
        SELECT '1', '0',
#include registro_c113_participante_nfce
               , m.codigo,
               COALESCE(NULLIF(substr(replace(COALESCE(ref.serie, ''), ' ', ''), 1, 3), ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               COALESCE(NULLIF(ref.chave_acesso, ''), ' '), 'NFCE', ref.documento, ref.id_nota_fiscal, n.id_nota_fiscal
          FROM telva_nfe.nota_fiscal n
          JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
          JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
          CROSS JOIN LATERAL (SELECT r.* FROM telva_nfe.nota_fiscal r
                               WHERE r.id_nota_fiscal = ns.id_nota_fiscal_referencia OFFSET 0) ref
          JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(ref.modelo)
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.tipo_documento = 1
           AND ns.origem = 'M'
           AND m.codigo = '65'
        UNION ALL
        -- Layout 017: the exit and entry documents an entry of the supplies module refers to.
        SELECT CAST(ref.tipo_documento AS varchar), CAST(ref.emitente AS varchar),
               CAST(COALESCE(ref.id_entidade, n.id_entidade) AS varchar),
               COALESCE(NULLIF(trim(ref.modelo), ''), '55'),
               COALESCE(NULLIF(substr(replace(COALESCE(ref.serie, ''), ' ', ''), 1, 3), ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               CASE WHEN COALESCE(NULLIF(trim(ref.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(ref.chave_acesso, ''), ' ')
                    ELSE ' ' END,
               CASE ref.tipo_documento WHEN 0 THEN 'ENTRADA' ELSE 'SAIDAS' END, ref.documento, ref.id_nota_fiscal,
               n.id_nota_fiscal
          FROM telva_nfe.nota_fiscal n
          JOIN telva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota
          JOIN telva_nfe.nota_fiscal ref
            ON ref.codigo_empresa = n.codigo_empresa
           AND (ref.tipo_documento = 1 AND ref.sequencial_nota = d.sequencial_nota_saida
                OR ref.tipo_documento = 0 AND ref.sequencial_nota = d.sequencial_nota_entrada_ref)
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.tipo_documento = 0
           AND CAST(:leiaute AS varchar) = '017') r
 ORDER BY r.id_nota_fiscal, r.documento, r.id_referenciada
