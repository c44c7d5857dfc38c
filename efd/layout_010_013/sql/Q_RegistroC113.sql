/* The documents a document refers to: the entries and the exits it returns (exits neither NFC-e
   nor, from layout 011 on, CF-e); from layout 013 on, for a complementary note of a cattle
   settlement, the settlement's own note; from layout 011 on, for the entry note of a cattle
   settlement, the rural producers' notes of its purchase order; and for an exit of a point of
   sale the NFC-e it stands for. Every participant is named by its entity id, as 0150 lists it
   (the block 0 pass of C113 puts those of earlier documents there). Layout 010 writes the fields
   up to DT_DOC. The part's name follows the end mark. One execution serves a batch of documents,
   document by document. */
SELECT /*PRG# 8819*/ 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc,
       r.chv_doce, '#FIM#' fim, r.descricao, r.id_nota_fiscal
  FROM (SELECT DISTINCT CAST(v.tipo_documento AS varchar) ind_oper, CAST(v.emitente AS varchar) ind_emit,
               COALESCE(CAST(v.cod_part AS varchar), ' ') cod_part,
               COALESCE(NULLIF(trim(v.modelo), ''), '55') cod_mod,
               COALESCE(NULLIF(v.serie, ''), ' ') ser,
               substr(CAST(v.documento AS varchar), 1, 9) num_doc, to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
               CASE WHEN COALESCE(NULLIF(trim(v.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(v.chave_acesso, ''), ' ')
                    ELSE ' ' END chv_doce,
               'ENTRADA' descricao, d.id_nota_fiscal
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_fis.v_nota_entrada_icms v ON v.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE d.id_nota_fiscal = ANY(:id_nota_fiscal)
        UNION ALL
        SELECT DISTINCT CAST(v.tipo_documento AS varchar), CAST(v.emitente AS varchar),
               COALESCE(CAST(v.cod_part AS varchar), ' '),
               COALESCE(NULLIF(trim(v.modelo), ''), '55'),
               COALESCE(NULLIF(v.serie, ''), ' '),
               substr(CAST(v.documento AS varchar), 1, 9), to_char(v.data_emissao, 'DDMMYYYY'),
               CASE WHEN COALESCE(NULLIF(trim(v.modelo), ''), '55') = '55' THEN COALESCE(NULLIF(v.chave_acesso, ''), ' ')
                    ELSE ' ' END,
               'COMPLEMENTO', c.id_nota_fiscal
          FROM telva_pec.acerto_nota_fiscal c
          JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
          JOIN telva_fis.v_nota_entrada_icms v ON v.id_nota_fiscal = j.id_nota_fiscal
         WHERE c.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND CAST(:leiaute AS varchar) = '013'
           AND c.tipo_nota = 'C'
           AND c.categoria_complemento IS NOT NULL
           AND j.id_nota_fiscal <> c.id_nota_fiscal
        UNION ALL
        SELECT CASE WHEN nat.operacao = 'E' THEN '0' ELSE '1' END,
               CASE WHEN telva.so_numero(CAST(pe.cpf_cnpj AS varchar)) = telva.so_numero(CAST(emp.cgc AS varchar)) THEN '0' ELSE '1' END,
               -- the producer by the code 0150 lists it under
               COALESCE(CAST(p.id_entidade AS varchar), ' '),
               CASE WHEN p.modelo = 5 THEN '55' WHEN p.modelo IS NULL THEN '04'
                    ELSE lpad(CAST(p.modelo AS varchar), 2, '0') END,
               COALESCE(NULLIF(p.serie, ''), ' '),
               substr(p.numero_nota_fiscal_produtor, 1, 9), to_char(p.data_emissao, 'DDMMYYYY'),
               CASE WHEN p.modelo = 5 THEN COALESCE(NULLIF(p.chave_acesso, ''), ' ') ELSE ' ' END,
               'PRODUTOR', a.id_nota_fiscal
          FROM telva_pec.acerto a
          JOIN telva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
          JOIN telva_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = a.id_ordem_compra_gado
          JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = p.id_propriedade_rural
          LEFT JOIN telva_ven.entidade pe ON pe.id_entidade = p.id_entidade
          LEFT JOIN telva_fis.empresa emp ON emp.codigo_empresa = o.codigo_empresa
          LEFT JOIN telva_mat.natureza_operacao nat ON nat.cfop = p.cfop
         WHERE a.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND CAST(:leiaute AS varchar) <> '010'
        UNION ALL
        SELECT DISTINCT CAST(v.tipo_documento AS varchar), CAST(v.emitente AS varchar),
               COALESCE(CAST(v.cod_part AS varchar), ' '),
               COALESCE(NULLIF(trim(v.modelo), ''), '55'),
               COALESCE(NULLIF(v.serie, ''), ' '),
               substr(CAST(v.documento AS varchar), 1, 9), to_char(v.data_emissao, 'DDMMYYYY'),
               COALESCE(NULLIF(v.chave_acesso, ''), ' '),
               'SAIDAS', d.id_nota_fiscal
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_fis.v_nota_saida_icms v ON v.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE d.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND COALESCE(trim(v.modelo), ' ') <> '65'
           AND (CAST(:leiaute AS varchar) = '010' OR COALESCE(trim(v.modelo), ' ') <> '59')
        UNION ALL
        SELECT CAST(ref.tipo_documento AS varchar), CAST(ref.emitente AS varchar),
#include registro_c113_participante_nfce
               , COALESCE(m.codigo, '55'),
               COALESCE(NULLIF(ref.serie, ''), ' '),
               substr(CAST(ref.documento AS varchar), 1, 9), to_char(ref.data_emissao, 'DDMMYYYY'),
               COALESCE(NULLIF(ref.chave_acesso, ''), ' '), 'NFCE', n.id_nota_fiscal
          FROM telva_nfe.nota_fiscal n
          JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
          JOIN telva_fin.pdv pdv ON pdv.sequencial_pdv = ns.sequencial_pdv
          JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = ns.id_nota_fiscal_referencia
          JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(ref.modelo)
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.tipo_documento = 1
           AND ns.origem = 'M'
           AND m.codigo = '65') r
 ORDER BY r.id_nota_fiscal, r.num_doc, r.descricao
