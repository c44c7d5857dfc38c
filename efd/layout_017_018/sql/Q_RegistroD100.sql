/* Transport documents of the period routed to D100, situations 04 and 05 left out: exits by
   issue date (with the issued CT-e and its cities), entries by the later of entry and issue
   date; a document whose company has no postal code with a city is not listed. One row per
   document, by number. Situations 02 and 03 keep their identification and the key only. After
   the 25 fields come the columns the children read. */
SELECT /*PRG# 8819*/ 'D100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       d.ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(trim(COALESCE(d.serie, '')), 1, 3), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '57', '67') THEN COALESCE(NULLIF(d.chave, ''), ' ') ELSE ' ' END chv_cte,
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_a_p, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.cancelada OR NULLIF(d.chave, '') IS NULL THEN ' ' ELSE '0' END tp_ct_e,
#include registro_d100_valores
       -- The code under which 0450 lists the observation of the document.
       CASE WHEN d.cancelada THEN ' '
            ELSE COALESCE((SELECT t.codigo FROM telva_nfe.efd_texto_complementar t
                            WHERE t.tipo = '0450' AND t.texto = telva_nfe.efd_texto(d.observacoes)), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_cta, ''), ' ') END cod_cta,
       CASE WHEN NOT d.cancelada AND (d.cod_mod IN ('57', '63', '67') OR d.tipo_documento = 1)
            THEN COALESCE(lpad(CAST(d.mun_orig AS varchar), 7, '0'), ' ') ELSE ' ' END cod_mun_orig,
       CASE WHEN NOT d.cancelada AND (d.cod_mod IN ('57', '63', '67') OR d.tipo_documento = 1)
            THEN COALESCE(lpad(CAST(d.mun_dest AS varchar), 7, '0'), ' ') ELSE ' ' END cod_mun_dest,
       d.id_nota_fiscal,
       d.sequencial_nota
  FROM (SELECT v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, '0' ind_emit, v.id_entidade,
               trim(v.modelo) cod_mod, v.cod_sit, v.cod_sit IN ('02', '03', '04', '05') cancelada,
               v.serie, v.documento, v.data_emissao, v.data_saida_entrada data_a_p, v.valor_total,
               v.modalidade_frete, v.observacoes,
               -- The key of the issued CT-e, else that of the document.
               CASE WHEN v.situacao_nfe IN ('C', 'G') AND trim(v.modelo) NOT IN ('57', '67') THEN NULL
                    ELSE COALESCE(NULLIF(t.chave_acesso, ''), v.chave_acesso) END chave,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
#include saidas_d100_cte
         WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa)
           AND v.data_emissao >= :data_inicial
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D100'
           AND v.cod_sit NOT IN ('04', '05')
         GROUP BY v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, v.id_entidade, v.modelo, v.cod_sit,
                  v.situacao_nfe, v.serie, v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total,
                  v.modalidade_frete, v.observacoes, t.chave_acesso, v.chave_acesso, ci.codigo_municipio_ibge,
                  ce.codigo_municipio_ibge, cf.codigo_municipio_ibge, v.codigo_municipio, cd.codigo_municipio_ibge
        UNION ALL
        SELECT v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, COALESCE(CAST(v.emitente AS varchar), '1'),
               v.id_entidade, trim(v.modelo), v.cod_sit, v.cod_sit IN ('02', '03', '04', '05'),
               v.serie, v.documento, v.data_emissao,
               greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao), v.valor_total,
               v.modalidade_frete, v.observacoes,
               CASE WHEN trim(v.modelo) IN ('57', '67') AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
                    THEN v.chave_acesso END,
               sum(COALESCE(v.valor_desconto, 0)),
               sum(COALESCE(v.base_calculo_icms, 0)),
               sum(COALESCE(v.valor_icms, 0)),
               0,
               max(v.cod_cta_item),
               n.municipio_origem_frete,
               n.municipio_destino_frete
          FROM telva_fis.v_nota_entrada_icms v
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
          JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
          JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
         WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa)
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= :data_inicial
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D100'
           AND v.cod_sit NOT IN ('04', '05')
         GROUP BY v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, v.emitente, v.id_entidade, v.modelo,
                  v.cod_sit, v.situacao_nfe, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
                  v.valor_total, v.modalidade_frete, v.observacoes, v.chave_acesso, n.municipio_origem_frete,
                  n.municipio_destino_frete) d
 ORDER BY substr(CAST(d.documento AS varchar), 1, 9), d.id_nota_fiscal
