/* Documents the document refers to, under each of its C110 lines: the entries and exits it
   returns (from layout 016 on, only those of the returning document's company), for a
   complementary note of a cattle settlement the settlement's own note, for the entry note of a
   cattle settlement the rural producers' notes of its purchase order, and for an exit of a point
   of sale the NFC-e it stands for. Equal rows appear once. One execution serves a batch of
   documents, document by document. */
SELECT /*PRG# 8819*/ 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc,
       r.chv_doce, '#FIM#' delimitador_fim, r.origem, r.id_nota_fiscal
  FROM (SELECT DISTINCT CAST(ref.tipo_documento AS varchar) ind_oper, CAST(ref.emitente AS varchar) ind_emit,
               COALESCE(CAST(ref.id_entidade AS varchar), ' ') cod_part,
               COALESCE(NULLIF(trim(ref.modelo), ''), '55') cod_mod,
               COALESCE(NULLIF(ref.serie, ''), ' ') ser,
               substr(CAST(ref.documento AS varchar), 1, 9) num_doc, to_char(ref.data_emissao, 'DDMMYYYY') dt_doc,
               CASE WHEN ref.tipo_documento = 1 OR COALESCE(NULLIF(trim(ref.modelo), ''), '55') = '55'
                    THEN COALESCE(NULLIF(ref.chave_acesso, ''), ' ') ELSE ' ' END chv_doce,
               CASE ref.tipo_documento WHEN 0 THEN 'ENTRADA' ELSE 'SAIDAS' END origem,
               CASE ref.tipo_documento WHEN 0 THEN 1 ELSE 4 END fonte, ref.documento,
               ref.id_nota_fiscal id_referenciada, d.id_nota_fiscal
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal
          CROSS JOIN LATERAL (SELECT r.* FROM telva_nfe.nota_fiscal r
                               WHERE r.id_nota_fiscal = d.id_nota_fiscal_referenciada OFFSET 0) ref
         WHERE d.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND ref.situacao <> 'D'
           AND (CAST(:leiaute AS varchar) < '016' OR ref.codigo_empresa = n.codigo_empresa)
           AND (ref.tipo_documento = 0
                OR ref.tipo_documento = 1 AND COALESCE(trim(ref.modelo), ' ') NOT IN ('65', '59'))
        UNION ALL
        -- The settlement's own note, under a complementary note of the same cattle settlement.
        SELECT DISTINCT CAST(ref.tipo_documento AS varchar), CAST(ref.emitente AS varchar),
               COALESCE(CAST(ref.id_entidade AS varchar), ' '),
               COALESCE(NULLIF(trim(ref.modelo), ''), '55'),
               COALESCE(NULLIF(ref.serie, ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               CASE WHEN COALESCE(NULLIF(trim(ref.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(ref.chave_acesso, ''), ' ')
                    ELSE ' ' END,
               'COMPLEMENTO', 2, ref.documento, ref.id_nota_fiscal, c.id_nota_fiscal
#include complementos_c113_do_acerto
           -- the settlement's note is an entry here; 017 and 018 ask it of the complementary note
           AND ref.tipo_documento = 0
           AND ref.id_nota_fiscal <> c.id_nota_fiscal
        UNION ALL
        -- The rural producers' notes of the purchase order that the cattle settlement of this
        -- entry note settles; model 7 is no fiscal document.
        SELECT DISTINCT CASE WHEN nat.operacao = 'E' THEN '0' ELSE '1' END,
               CASE WHEN NULLIF(telva.so_numero(CAST(pe.cpf_cnpj AS varchar)), '') = telva.so_numero(CAST(emp.cgc AS varchar))
                    THEN '0' ELSE '1' END,
               COALESCE(CAST(n.id_entidade AS varchar), ' '),
               CASE WHEN p.modelo = 5 THEN '55' WHEN p.modelo IS NULL THEN '04'
                    ELSE lpad(CAST(p.modelo AS varchar), 2, '0') END,
               COALESCE(NULLIF(p.serie, ''), ' '),
               substr(p.numero_nota_fiscal_produtor, 1, 9), to_char(p.data_emissao, 'DDMMYYYY'),
               CASE WHEN p.modelo = 5 THEN COALESCE(NULLIF(p.chave_acesso, ''), ' ') ELSE ' ' END,
               'PRODUTOR', 3, CAST(NULLIF(telva.so_numero(CAST(p.numero_nota_fiscal_produtor AS varchar)), '') AS numeric),
               p.id_nota_fiscal_produtor, n.id_nota_fiscal
#include registro_c113_produtores
        UNION ALL
        -- The NFC-e that an exit of a point of sale stands for.
        SELECT DISTINCT CAST(ref.tipo_documento AS varchar), CAST(ref.emitente AS varchar),
#include registro_c113_participante_nfce
               , m.codigo,
               COALESCE(NULLIF(ref.serie, ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               COALESCE(NULLIF(ref.chave_acesso, ''), ' '), 'NFCE', 5, ref.documento, ref.id_nota_fiscal, n.id_nota_fiscal
          FROM telva_nfe.nota_fiscal n
          JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
          JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
          CROSS JOIN LATERAL (SELECT r.* FROM telva_nfe.nota_fiscal r
                               WHERE r.id_nota_fiscal = ns.id_nota_fiscal_referencia OFFSET 0) ref
          JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(ref.modelo)
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.tipo_documento = 1
           AND ns.origem = 'M'
           AND m.codigo = '65') r
 ORDER BY r.id_nota_fiscal, r.fonte, r.documento, r.id_referenciada
