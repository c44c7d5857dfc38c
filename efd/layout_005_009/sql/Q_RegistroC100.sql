/* The invoices of the period routed to C100, entries by entry date and exits by issue date, one
   row per invoice with its items summed, then the voided NF-e and NFC-e numbers of the company
   (one line per number of each range voided in the period). Cancelled, denied and voided documents keep
   their identity only; a document without payment form is paid at sight (0), one without
   freight mode has no freight (9). An NFC-e keeps its ICMS base and amount, which its C190 lines
   add up to (layout 008 too). After the 29 fields come the columns that the children read. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05') OR d.cod_mod = '65' OR d.cod_part IS NULL THEN ' '
            ELSE d.cod_part END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '65') AND d.chave_acesso IS NOT NULL
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05') THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05', '08') THEN ' '
            WHEN d.tipo_documento = 1 THEN to_char(d.data_emissao, 'DDMMYYYY')
            ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.valor_total, 2), 2) END vl_doc,
       CASE WHEN d.sem_valores THEN ' ' ELSE CAST(COALESCE(d.forma_pagamento, 0) AS varchar) END ind_pgto,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_desc, 2), 2) END vl_desc,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_abat_nt,
       CASE WHEN d.sem_valores THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.tipo_documento <> 0 THEN d.total_item
                                            WHEN COALESCE(d.origem, ' ') IN ('FE', 'ES', 'DS') AND d.total_item <> d.valor_total
                                            THEN d.total_produtos
                                            ELSE d.valor_total END, 2), 2) END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE COALESCE(CAST(d.modalidade_frete AS varchar), '9') END END ind_frt,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_frt, 2), 2) END vl_frt,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_seg,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_out_da, 2), 2) END vl_out_da,
       CASE WHEN d.sem_valores THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_bc_icms, 2), 2) END vl_bc_icms,
       CASE WHEN d.sem_valores THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_icms, 2), 2) END vl_icms,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_bc_icms_st, 2), 2) END vl_bc_icms_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.vl_bc_icms_st = 0 THEN 0 ELSE d.vl_icms_st END, 2), 2) END vl_icms_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_ipi, 2), 2) END vl_ipi,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_pis, 2), 2) END vl_pis,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_cofins, 2), 2) END vl_cofins,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_cofins_st,
       d.valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade
  FROM (SELECT n.*, n.cod_sit IN ('02', '03', '04', '05', '08') sem_valores
          FROM (SELECT e.tipo_documento, e.emitente, e.cod_part,
                       CASE WHEN trim(e.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(e.modelo) ELSE '55' END cod_mod,
                       e.cod_sit, e.serie, e.documento, e.chave_acesso, e.data_emissao, e.data_saida_entrada, e.valor_total,
                       e.forma_pagamento, e.origem, e.total_produtos, e.modalidade_frete, e.id_nota_fiscal, e.id_entidade,
                       sum(e.total_item) total_item,
                       sum(COALESCE(e.valor_desconto, 0)) vl_desc,
                       sum(COALESCE(e.valor_frete, 0)) vl_frt,
                       sum(COALESCE(e.despesas_acessorias, 0)) vl_out_da,
                       sum(COALESCE(e.base_calculo_icms, 0)) vl_bc_icms,
                       sum(COALESCE(e.valor_icms, 0)) vl_icms,
                       sum(COALESCE(e.base_calculo_icms_st, 0)) vl_bc_icms_st,
                       sum(COALESCE(e.valor_icms_st, 0)) vl_icms_st,
                       sum(COALESCE(e.vlr_ipi_item, 0)) vl_ipi,
                       sum(round(COALESCE(e.valor_pis, 0), 2)) vl_pis,
                       sum(round(COALESCE(e.valor_cofins, 0), 2)) vl_cofins
                  FROM telva_fis.v_nota_entrada_icms e
                 WHERE e.codigo_empresa = :codigo_empresa
                   AND e.data_saida_entrada >= :data_inicial
                   AND e.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                   AND e.registro_efd = 'C100'
                 GROUP BY e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.cod_sit, e.serie, e.documento,
                          e.chave_acesso, e.data_emissao, e.data_saida_entrada, e.valor_total, e.forma_pagamento,
                          e.origem, e.total_produtos, e.modalidade_frete, e.id_nota_fiscal, e.id_entidade
                UNION ALL
                SELECT s.tipo_documento, s.emitente, s.cod_part,
                       CASE WHEN trim(s.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(s.modelo) ELSE '55' END,
                       s.cod_sit, s.serie, s.documento, s.chave_acesso, s.data_emissao, s.data_saida_entrada, s.valor_total,
                       s.forma_pagamento, s.origem, s.total_produtos, s.modalidade_frete, s.id_nota_fiscal, s.id_entidade,
                       sum(s.total_item),
                       sum(COALESCE(s.valor_desconto, 0)),
                       sum(COALESCE(s.valor_frete, 0)),
                       sum(COALESCE(s.despesas_acessorias, 0)),
                       sum(COALESCE(s.base_calculo_icms, 0)),
                       sum(COALESCE(s.valor_icms, 0)),
                       sum(COALESCE(s.base_calculo_icms_st, 0)),
                       sum(COALESCE(s.valor_icms_st, 0)),
                       sum(COALESCE(s.vlr_ipi_item, 0)),
                       sum(COALESCE(s.valor_pis, 0)),
                       sum(COALESCE(s.valor_cofins, 0))
                  FROM telva_fis.v_nota_saida_icms s
                 WHERE s.codigo_empresa = :codigo_empresa
                   AND s.data_emissao >= :data_inicial
                   AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                   AND s.registro_efd = 'C100'
                 GROUP BY s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.cod_sit, s.serie, s.documento,
                          s.chave_acesso, s.data_emissao, s.data_saida_entrada, s.valor_total, s.forma_pagamento,
                          s.origem, s.total_produtos, s.modalidade_frete, s.id_nota_fiscal, s.id_entidade
                UNION ALL
                -- A voided number has no participant, dates, values or key: its children select nothing.
                -- An NF-e number is of the operation it was reserved for, else of the one of its series.
                SELECT COALESCE(v.indicador_operacao,
                                CASE WHEN v.serie IN (pr.serie, pr.serie_devolucao_entrada, pr.serie_dev_materia_prima,
                                                      pr.serie_nfse) THEN 1
                                     WHEN v.serie IN (pr.serie_materia_prima, pr.serie_devolucao_saida) THEN 0
                                     ELSE 1 END),
                       0, NULL, '55', '05', v.serie, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric),
                       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
                  FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(CAST(:data_inicial AS timestamp),
                                                                 CAST(:data_final AS timestamp)) v
                  LEFT JOIN telva_ven.parametros pr ON pr.codigo_empresa = v.codigo_empresa
                 WHERE v.codigo_empresa = :codigo_empresa
                UNION ALL
                -- A voided NFC-e number is always of an exit.
                SELECT 1, 0, NULL, '65', '05', v.serie, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric),
                       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
                  FROM pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(CAST(:data_inicial AS timestamp),
                                                                   CAST(:data_final AS timestamp)) v
                 WHERE v.codigo_empresa = :codigo_empresa) n) d
-- Entries, then exits, each by key; then the voided NF-e and NFC-e numbers by series and number:
-- a month's sums spill to disk and would come in any order.
 ORDER BY d.id_nota_fiscal IS NULL, CASE WHEN d.id_nota_fiscal IS NOT NULL THEN d.tipo_documento END, d.id_nota_fiscal,
          d.cod_mod, d.serie, d.documento, d.tipo_documento
