/* The invoices of the file's companies routed to C100 (the consumer sales notes of model 02 go to
   C300 or C350): entries dated by the later of entry and issue, exits by issue, in the order of the
   document number and key, those of Q_NotasC100. One query for the whole period, read beside the
   rest of the run (the companies as a run value: that connection has no scratch list of the
   run's); the rows carry both keys, by which the run matches them to Q_NotasC100's. Cancelled,
   denied and voided numbering keep only the fields up to the number (an invoice of a special
   regime, 08, keeps its values, which the guide requires). A rural producer's purchase carries its
   ICMS also where the company keeps that tax out of its books: the settlement's closing counts the
   credit, and E110 has to agree with the analytical records. After the 29 fields come the columns
   that the children and gates read. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN NULL ELSE CAST(d.id_entidade AS varchar) END cod_part,
       d.cod_mod,
       d.cod_sit,
       NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), '') ser,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN NOT d.sem_valores AND d.cod_mod = '55' AND d.emitente = 0 THEN NULLIF(d.chave_acesso, '') END chv_nfe,
       CASE WHEN d.cancelada THEN NULL ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.sem_valores THEN NULL
            WHEN d.tipo_documento = 1 THEN to_char(d.data_emissao, 'DDMMYYYY')
            ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_doc, 2), 2) END vl_doc,
       -- An invoice without a payment form is paid at sight, as the later layouts write it.
       CASE WHEN NOT d.sem_valores THEN CASE COALESCE(d.forma_pagamento, 0) WHEN 0 THEN '0' WHEN 1 THEN '1' ELSE '9' END
            END ind_pgto,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_desc, 2), 2) END vl_desc,
       CASE WHEN NOT d.sem_valores THEN '0' END vl_abat_nt,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_merc, 2), 2) END vl_merc,
       CASE WHEN NOT d.sem_valores THEN CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 2 THEN '2' ELSE '9' END END ind_frt,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_frt, 2), 2) END vl_frt,
       CASE WHEN NOT d.sem_valores THEN '0' END vl_seg,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_out_da, 2), 2) END vl_out_da,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_bc_icms, 2), 2) END vl_bc_icms,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_icms, 2), 2) END vl_icms,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_bc_icms_st, 2), 2) END vl_bc_icms_st,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_icms_st, 2), 2) END vl_icms_st,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_ipi, 2), 2) END vl_ipi,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_pis, 2), 2) END vl_pis,
       CASE WHEN NOT d.sem_valores THEN telva_fis.efd_decimal(trunc(d.vl_cofins, 2), 2) END vl_cofins,
       CASE WHEN NOT d.sem_valores THEN '0' END vl_pis_st,
       CASE WHEN NOT d.sem_valores THEN '0' END vl_cofins_st,
       d.id_nota_fiscal,
       d.documento,
       d.geraregistroitem
  FROM (SELECT n.id_nota_fiscal, n.tipo_documento, n.emitente, n.id_entidade,
               CASE WHEN trim(n.modelo) IN ('01', '1B', '04', '55') THEN trim(n.modelo) ELSE '55' END cod_mod,
               s.cod_sit, s.cod_sit IN ('02', '03', '04', '05') cancelada,
               s.cod_sit IN ('02', '03', '04', '05') sem_valores,
               n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada, n.forma_pagamento,
               n.modalidade_frete, n.valor_total vl_doc,
               CASE WHEN n.emitente = 0 AND trim(n.modelo) = '55' THEN 0
                    WHEN n.tipo_documento = 0 AND COALESCE(n.origem, '') IN ('FE', 'ES')
                         AND a.total_item <> n.valor_total THEN n.total_produtos
                    ELSE n.valor_total END vl_merc,
               a.vl_desc, a.vl_frt, a.vl_out_da, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st, a.vl_icms_st, a.vl_ipi,
               a.vl_pis, a.vl_cofins, a.geraregistroitem
          FROM telva_nfe.nota_fiscal n
#include situacao_do_documento
          -- The items summed one invoice at a time through their index (none: no row), rather
          -- than the month's items joined and grouped at once, which spills to disk.
          CROSS JOIN LATERAL (SELECT sum(i.total_item) total_item,
                                     sum(COALESCE(i.valor_desconto, 0)) vl_desc,
                                     sum(COALESCE(i.valor_frete, 0)) vl_frt,
                                     sum(COALESCE(i.despesas_acessorias, 0)) vl_out_da,
                                     sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
                                     sum(COALESCE(i.valor_icms, 0)) vl_icms,
                                     sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
                                     sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0)
                                              ELSE 0 END) vl_icms_st,
                                     sum(COALESCE(i.valor_ipi, 0)) vl_ipi,
                                     sum(round(COALESCE(i.valor_pis, 0), 2)) vl_pis,
                                     sum(round(COALESCE(i.valor_cofins, 0), 2)) vl_cofins,
                                     max(i.geraregistroitem) geraregistroitem
                                FROM telva_nfe.item_nota i
                               WHERE i.id_nota_fiscal = n.id_nota_fiscal
                               GROUP BY i.id_nota_fiscal) a
#include notas_c100_002_004_periodo
       ) d
 ORDER BY d.documento, d.id_nota_fiscal
