-- The transport documents of the period routed to D100 (situations 04 and 05 left out) of the
-- companies in the query's empresas_d100: exits by issue date, with the issued CT-e and its
-- cities, and entries by the later of entry and issue date, in the columns the D100 fields read.
        SELECT v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, '0' ind_emit, v.id_entidade,
               trim(v.modelo) cod_mod, v.cod_sit, v.cod_sit IN ('02', '03', '04', '05') cancelada,
               v.serie, v.documento, v.data_emissao, v.data_saida_entrada data_a_p, v.valor_total,
               v.modalidade_frete, v.observacoes,
               -- The key of the issued CT-e, else that of the document.
               CASE WHEN v.situacao_nfe IN ('C', 'G') AND trim(v.modelo) NOT IN ('57', '67') THEN NULL
                    ELSE COALESCE(NULLIF(t.chave_acesso, ''), v.chave_acesso) END chave,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
#include saidas_d100_cte
         WHERE v.codigo_empresa IN (SELECT m.codigo_empresa FROM empresas_d100 m)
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
         WHERE v.codigo_empresa IN (SELECT m.codigo_empresa FROM empresas_d100 m)
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= :data_inicial
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D100'
           AND v.cod_sit NOT IN ('04', '05')
         GROUP BY v.id_nota_fiscal, v.sequencial_nota, v.tipo_documento, v.emitente, v.id_entidade, v.modelo,
                  v.cod_sit, v.situacao_nfe, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
                  v.valor_total, v.modalidade_frete, v.observacoes, v.chave_acesso, n.municipio_origem_frete,
                  n.municipio_destino_frete
