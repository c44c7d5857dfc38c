/* The invoices of the period routed to C100, entries by entry date and exits by issue date, one
   row per invoice whatever the items carry, in the order of the document number and key.
   Cancelled, denied and voided numbering keep only the fields up to the access key (a voided
   number has none). After the 29 fields come the columns that the children and gates read. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' ' ELSE CAST(d.id_entidade AS varchar) END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '65') AND d.cod_sit <> '05'
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.cancelada THEN ' '
            WHEN d.tipo_documento = 1 THEN to_char(d.data_emissao, 'DDMMYYYY')
            ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_doc, 2), 'FM9999999999999990.00'), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE CAST(COALESCE(d.forma_pagamento, 0) AS varchar) END ind_pgto,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_desc, 2), 'FM9999999999999990.00'), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_abat_nt,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_merc, 2), 'FM9999999999999990.00'), '.', ',') END vl_merc,
       CASE WHEN d.cancelada THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE CAST(COALESCE(d.modalidade_frete, 9) AS varchar) END ind_frt,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_frt, 2), 'FM9999999999999990.00'), '.', ',') END vl_frt,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_seg,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_out_da, 2), 'FM9999999999999990.00'), '.', ',') END vl_out_da,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(to_char(trunc(d.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') END vl_icms,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') END vl_bc_icms_st,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_icms_st, 2), 'FM9999999999999990.00'), '.', ',') END vl_icms_st,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_ipi, 2), 'FM9999999999999990.00'), '.', ',') END vl_ipi,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_pis, 2), 'FM9999999999999990.00'), '.', ',') END vl_pis,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_cofins, 2), 'FM9999999999999990.00'), '.', ',') END vl_cofins,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_cofins_st,
       d.vl_doc valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       d.uf,
       CASE WHEN d.cancelada THEN NULL ELSE d.data_emissao END data_documento,
       d.observacoes,
       d.geraregistroitem,
       d.total_fundo_combate_pobreza,
       -- C101 for a participant of another state (an empty state is that of the company) with
       -- the items that C101 sums; C130 and C195 only where their rows exist.
       CASE WHEN COALESCE(NULLIF(d.uf, ''), d.uf_empresa) <> d.uf_empresa AND d.difal THEN 1 ELSE 0 END gera_c101,
       CASE WHEN d.retencao THEN 1 ELSE 0 END gera_c130,
       CASE WHEN EXISTS (SELECT 1 FROM telva_fis.observacao_livro o WHERE o.id_nota_fiscal = d.id_nota_fiscal)
            THEN 1 ELSE 0 END gera_c195
  FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.uf, v.uf_empresa,
               CASE WHEN trim(v.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(v.modelo) ELSE '55' END cod_mod,
               v.cod_sit, v.cod_sit IN ('02', '03', '04', '05') cancelada,
               v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada, v.forma_pagamento,
               v.modalidade_frete,
               CASE WHEN bool_or(v.cst_icms = '090' AND v.possui_regime_especial = 1
                                 AND COALESCE(v.valor_desoneracao_icms, 0) > 0)
                    THEN sum(COALESCE(v.valor_contabil, 0)) ELSE v.valor_total END vl_doc,
               CASE WHEN COALESCE(v.origem, ' ') IN ('FE', 'ES', 'DS') AND sum(v.total_item) <> v.valor_total
                    THEN v.total_produtos ELSE v.valor_total END vl_merc,
               sum(v.total_item) total_item,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.valor_frete, 0)) vl_frt,
               sum(COALESCE(v.despesas_acessorias, 0)) vl_out_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(v.base_calculo_icms_st, 0) <> 0 THEN COALESCE(v.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(COALESCE(v.vlr_ipi_item, 0)) vl_ipi,
               sum(round(COALESCE(v.valor_pis, 0), 2)) vl_pis,
               sum(round(COALESCE(v.valor_cofins, 0), 2)) vl_cofins,
               max(CAST(v.observacoes AS varchar)) observacoes,
               max(v.geraregistroitem) geraregistroitem,
               bool_or(COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.vlr_icms_inter_uf_destino_tot > 0
                       AND v.aliq_icms_interna_uf_destino > 0 AND v.uf <> v.uf_empresa) difal,
               false retencao,
               sum(COALESCE(v.vlr_combate_pobreza_tot, 0)) total_fundo_combate_pobreza
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa)
           AND v.data_saida_entrada >= :data_inicial
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.uf, v.uf_empresa, v.modelo,
                  v.cod_sit, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada,
                  v.forma_pagamento, v.modalidade_frete, v.valor_total, v.origem, v.total_produtos
        UNION ALL
        SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.uf, v.uf_empresa,
               CASE WHEN trim(v.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(v.modelo) ELSE '55' END cod_mod,
               v.cod_sit, v.cod_sit IN ('02', '03', '04', '05') cancelada,
               v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada, v.forma_pagamento,
               v.modalidade_frete,
               v.valor_total vl_doc,
               sum(v.total_item) vl_merc,
               sum(v.total_item) total_item,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.valor_frete, 0)) vl_frt,
               sum(COALESCE(v.despesas_acessorias, 0)) vl_out_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(v.base_calculo_icms_st, 0) <> 0 THEN COALESCE(v.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(COALESCE(v.vlr_ipi_item, 0)) vl_ipi,
               sum(round(COALESCE(v.valor_pis, 0), 2)) vl_pis,
               sum(round(COALESCE(v.valor_cofins, 0), 2)) vl_cofins,
               max(CAST(v.observacoes AS varchar)) observacoes,
               max(v.geraregistroitem) geraregistroitem,
               bool_or(COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.vlr_icms_inter_uf_destino_tot > 0
                       AND v.aliq_icms_interna_uf_destino > 0 AND v.uf <> v.uf_empresa) difal,
               bool_or(EXISTS (SELECT 1 FROM telva_fis.tributacao_saida t
                                WHERE t.id_item_nota = v.id_item_nota AND t.tipo_imposto IN (5, 6, 11))) retencao,
               sum(COALESCE(v.vlr_combate_pobreza_tot, 0)) total_fundo_combate_pobreza
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa)
           AND v.data_emissao >= :data_inicial
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.uf, v.uf_empresa, v.modelo,
                  v.cod_sit, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada,
                  v.forma_pagamento, v.modalidade_frete, v.valor_total) d
 ORDER BY d.documento, d.id_nota_fiscal
