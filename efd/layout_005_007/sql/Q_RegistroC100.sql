/* The goods documents of the period routed to C100, of the settlement's company alone: entries
   by entry date and exits by issue date, one row per document with its items summed; then the
   voided NF-e numbers of the company, all of them as exits. The guide of 005 knows the models
   01, 1B, 04 and 55 only, those of 006 and 007 also the NFC-e (65), whose key they require: any
   other model is written as 55, without the key of its own model. Cancelled documents (02 to
   05) keep their identification only, and a document in situation 08 its date. An NFC-e names
   no participant and leaves ST, IPI, PIS and COFINS blank, and an exit of it has no freight, as
   the guide asks of the model. The freight modality goes by the older table of the guide; in
   005 the payment and freight indicators are the document's own (those of 006 when it has none:
   both fields are required), and in 005 and 006 an exit without discount gives its total as the
   goods' value. After the 29 fields come the columns that the children read; a voided number has
   no document key, so nothing is read under it. Documents come by key, then the voided numbers. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' ' ELSE COALESCE(d.cod_part, ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '65') AND d.cod_mod = d.modelo
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 THEN to_char(d.data_emissao, 'DDMMYYYY')
            ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.sem_valores THEN ' '
            ELSE COALESCE(CASE WHEN CAST(:leiaute AS varchar) = '005' THEN NULLIF(d.ind_pgto, '') END,
                          CAST(d.forma_pagamento AS varchar), ' ') END ind_pgto,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_abat_nt,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_merc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE COALESCE(CASE WHEN CAST(:leiaute AS varchar) = '005' THEN NULLIF(d.identificador_frete, '') END,
                          CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                               ELSE CAST(d.modalidade_frete AS varchar) END, ' ') END ind_frt,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_frt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_frt,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_seg,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_out_da, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_out_da,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.sem_valores THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            WHEN d.vl_bc_icms_st = 0 THEN '0,00'
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_ipi, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_ipi,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_cofins_st,
       d.valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       0 ordem
  FROM (SELECT n.*, n.cod_sit IN ('02', '03', '04', '05') cancelada,
               n.cod_sit IN ('02', '03', '04', '05', '08') sem_valores,
               CASE WHEN n.tipo_documento = 0 THEN n.vl_merc_entrada
                    WHEN CAST(:leiaute AS varchar) IN ('005', '006') AND n.vl_desc <= 0 THEN n.valor_total
                    ELSE n.total_item END vl_merc
          FROM (SELECT v.tipo_documento, v.emitente, CAST(v.cod_part AS varchar) cod_part,
                       CASE WHEN trim(v.modelo) IN ('01', '1B', '04', '55')
                                 OR (trim(v.modelo) = '65' AND CAST(:leiaute AS varchar) >= '006') THEN trim(v.modelo)
                            ELSE '55' END cod_mod,
                       COALESCE(NULLIF(trim(v.modelo), ''), '55') modelo,
                       v.cod_sit, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada,
                       v.valor_total, v.forma_pagamento, v.modalidade_frete, nf.ind_pgto, nf.identificador_frete,
                       v.id_nota_fiscal, v.id_entidade,
                       sum(COALESCE(v.valor_desconto, 0)) vl_desc,
                       sum(COALESCE(v.total_item, 0)) total_item,
                       CASE WHEN COALESCE(v.origem, ' ') IN ('FE', 'ES', 'DS') AND sum(COALESCE(v.total_item, 0)) <> v.valor_total
                            THEN v.total_produtos ELSE v.valor_total END vl_merc_entrada,
                       sum(COALESCE(v.valor_frete, 0)) vl_frt,
                       sum(COALESCE(v.despesas_acessorias, 0)) vl_out_da,
                       sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
                       sum(COALESCE(v.valor_icms, 0)) vl_icms,
                       sum(COALESCE(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
                       sum(COALESCE(v.valor_icms_st, 0)) vl_icms_st,
                       sum(COALESCE(v.vlr_ipi_item, 0)) vl_ipi,
                       sum(round(COALESCE(v.valor_pis, 0), 2)) vl_pis,
                       sum(round(COALESCE(v.valor_cofins, 0), 2)) vl_cofins
                  FROM telva_fis.v_nota_entrada_icms v
                  JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
                 WHERE v.codigo_empresa = :codigo_empresa
                   AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
                   AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                   AND v.registro_efd = 'C100'
                 GROUP BY v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
                          v.chave_acesso, v.data_emissao, v.data_saida_entrada, v.valor_total, v.forma_pagamento,
                          v.origem, v.total_produtos, v.modalidade_frete, nf.ind_pgto, nf.identificador_frete,
                          v.id_nota_fiscal, v.id_entidade
                UNION ALL
                SELECT v.tipo_documento, v.emitente, CAST(v.cod_part AS varchar),
                       CASE WHEN trim(v.modelo) IN ('01', '1B', '04', '55')
                                 OR (trim(v.modelo) = '65' AND CAST(:leiaute AS varchar) >= '006') THEN trim(v.modelo)
                            ELSE '55' END,
                       COALESCE(NULLIF(trim(v.modelo), ''), '55'),
                       v.cod_sit, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.data_saida_entrada,
                       v.valor_total, v.forma_pagamento, v.modalidade_frete, nf.ind_pgto, nf.identificador_frete,
                       v.id_nota_fiscal, v.id_entidade,
                       sum(COALESCE(v.valor_desconto, 0)),
                       sum(COALESCE(v.total_item, 0)),
                       NULL,
                       sum(COALESCE(v.valor_frete, 0)),
                       sum(COALESCE(v.despesas_acessorias, 0)),
                       sum(COALESCE(v.base_calculo_icms, 0)),
                       sum(COALESCE(v.valor_icms, 0)),
                       sum(COALESCE(v.base_calculo_icms_st, 0)),
                       sum(COALESCE(v.valor_icms_st, 0)),
                       sum(COALESCE(v.vlr_ipi_item, 0)),
                       sum(COALESCE(v.valor_pis, 0)),
                       sum(COALESCE(v.valor_cofins, 0))
                  FROM telva_fis.v_nota_saida_icms v
                  JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
                 WHERE v.codigo_empresa = :codigo_empresa
                   AND v.data_emissao >= CAST(:data_inicial AS timestamp)
                   AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                   AND v.registro_efd = 'C100'
                 GROUP BY v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
                          v.chave_acesso, v.data_emissao, v.data_saida_entrada, v.valor_total, v.forma_pagamento,
                          v.modalidade_frete, nf.ind_pgto, nf.identificador_frete, v.id_nota_fiscal,
                          v.id_entidade) n) d
UNION ALL
SELECT 'C100', '1', '0', ' ', '55', '05', COALESCE(NULLIF(i.serie, ''), ' '), substr(i.numero, 1, 9),
       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
       NULL, NULL, NULL, NULL, 1
  FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
 WHERE i.codigo_empresa = :codigo_empresa
 ORDER BY ordem, id_nota_fiscal, num_doc
