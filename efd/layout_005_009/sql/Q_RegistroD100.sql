/* Transport documents of the period routed to D100: exits by issue date with their CT-e, entries
   by the later of entry and issue date, then the voided CT-e numbers of the company; one row per
   document with its items summed. Situations 02 to 05 keep their identity only. */
SELECT /*PRG# 8819*/ 'D100' reg,
       d.ind_oper,
       d.ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(trim(COALESCE(d.serie, '')), 1, 3), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN trim(d.cod_mod) IN ('55', '57') THEN COALESCE(NULLIF(d.chave_modelo, ''), ' ') ELSE ' ' END chv_cte,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_emissao, 'DDMMYYYY'), ' ') END dt_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_a_p, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.cancelada OR NULLIF(trim(d.chave), '') IS NULL THEN ' ' ELSE '0' END tp_cte,
#include registro_d100_valores
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_obs, ''), ' ') END cod_inf,
       ' ' cod_cta,
       d.vl_pis,
       d.vl_cofins,
       d.id_nota_fiscal
  FROM (SELECT '1' ind_oper, '0' ind_emit, v.id_entidade, v.modelo cod_mod, v.cod_sit,
               v.cod_sit IN ('02', '03', '04', '05') cancelada, v.serie, v.documento, v.data_emissao,
               v.data_saida_entrada data_a_p, v.valor_total, v.modalidade_frete, v.cod_obs, v.id_nota_fiscal,
               COALESCE(NULLIF(t.chave_acesso, ''), v.chave_acesso) chave,
               CASE WHEN trim(v.modelo) = '57' THEN t.chave_acesso
                    WHEN v.situacao_nfe IN ('C', 'G') THEN NULL
                    ELSE COALESCE(NULLIF(t.chave_acesso, ''), v.chave_acesso) END chave_modelo,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.valor_icms_isentas, 0)) vl_nt,
               sum(COALESCE(v.valor_pis, 0)) vl_pis,
               sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.v_nota_saida_icms v
          -- One CT-e per document (the latest), so that a document stays one line.
          LEFT JOIN LATERAL (SELECT c.chave_acesso
                               FROM telva_fis.cte c
                              WHERE c.sequencial_nota_saida = v.sequencial_nota
                              ORDER BY c.id_cte DESC
                              LIMIT 1) t ON true
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= :data_inicial
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D100'
         GROUP BY v.id_entidade, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
                  v.valor_total, v.modalidade_frete, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe, t.chave_acesso,
                  v.chave_acesso
        UNION ALL
        SELECT '0', COALESCE(CAST(v.emitente AS varchar), '1'), v.id_entidade, v.modelo, v.cod_sit,
               v.cod_sit IN ('02', '03', '04', '05'), v.serie, v.documento, v.data_emissao,
               greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.modalidade_frete, v.cod_obs,
               v.id_nota_fiscal,
               v.chave_acesso,
               CASE WHEN trim(v.modelo) = '57' AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') THEN v.chave_acesso END,
               sum(COALESCE(v.valor_desconto, 0)),
               sum(COALESCE(v.base_calculo_icms, 0)),
               sum(COALESCE(v.valor_icms, 0)),
               -- Entries carry the exempt ICMS too, as exits do (the PIS sum has no place here).
               sum(COALESCE(v.valor_icms_isentas, 0)),
               sum(COALESCE(v.valor_pis, 0)),
               sum(COALESCE(v.valor_cofins, 0))
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
           AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D100'
         GROUP BY v.emitente, v.id_entidade, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
                  v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs, v.id_nota_fiscal,
                  v.situacao_nfe, v.chave_acesso
        UNION ALL
        -- A voided CT-e number: identity only, no children.
        SELECT '1', '0', NULL, '57', '05', true, i.serie, CAST(i.numero AS numeric), NULL, NULL, NULL, NULL, NULL,
               NULL, NULL, NULL, 0, 0, 0, 0, 0, 0
          FROM pkg_cte.ppl_inutilizacao_cte(:codigo_empresa, :data_inicial,
                                            CAST(:data_final AS timestamp) + INTERVAL '1 day' - INTERVAL '1 second', 0) i) d
