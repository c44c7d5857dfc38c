/* The goods documents of the period routed to C100, of the settlement's company alone: entries
   by entry date and exits by issue date, one row per document with its items summed. Cancelled
   documents (02 to 05) keep their identification only; layouts 010 to 012 also leave the values
   of a document in situation 08 blank. After the 29 fields come the columns that the children
   and gates read. One query for the whole period, read beside the rest of the run: the
   documents of Q_NotasC100, by key, by which the run gives each of its rows the document; the
   voided numbers come after them, from Q_RegistroC100Inutilizadas. The amounts are formed by
   efd_decimal, which gives what to_char gives at a fraction of its cost. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada OR d.cod_mod = '65' THEN ' ' ELSE COALESCE(d.cod_part, ' ') END cod_part,
#include registro_c100_modelo_a_numero
       CASE WHEN d.cod_mod IN ('55', '65')
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
#include registro_c100_dt_e_s
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.valor_total, 2), 2) END vl_doc,
       CASE WHEN d.sem_valores THEN ' ' ELSE COALESCE(CAST(d.forma_pagamento AS varchar), ' ') END ind_pgto,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_desc, 2), 2) END vl_desc,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_abat_nt,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_merc, 2), 2) END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            -- Layout 010 numbered the freight modality of both directions, 011 that of exits,
            -- in the older table of the guide.
            WHEN CAST(:leiaute AS varchar) = '010' OR (CAST(:leiaute AS varchar) = '011' AND d.tipo_documento = 1)
            THEN CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE COALESCE(CAST(d.modalidade_frete AS varchar), ' ') END
            ELSE COALESCE(CAST(d.modalidade_frete AS varchar), ' ') END ind_frt,
#include registro_c100_frete_a_bc_st
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            WHEN d.vl_bc_icms_st = 0 THEN '0,00'
            ELSE telva_fis.efd_decimal(trunc(d.vl_icms_st, 2), 2) END vl_icms_st,
#include registro_c100_ipi_a_cofins_st
       d.valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       d.uf,
       CASE WHEN d.cancelada THEN NULL ELSE d.data_emissao END data_documento,
       -- C101 only for a document of another state than the company's.
       CASE WHEN COALESCE(d.uf, '') <> d.uf_empresa THEN 1 ELSE 0 END gera_c101,
       d.observacoes,
       -- the poverty fund of the document's items: C191 only under a document that has one
       d.fcp total_fundo_combate_pobreza
  FROM (SELECT n.*, n.cod_sit IN ('02', '03', '04', '05') cancelada,
               n.cod_sit IN ('02', '03', '04', '05') OR (n.cod_sit = '08' AND CAST(:leiaute AS varchar) <> '013') sem_valores
          FROM (SELECT n.tipo_documento, n.emitente, CAST(n.id_entidade AS varchar) cod_part,
                       CASE WHEN trim(n.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(n.modelo) ELSE '55' END cod_mod,
                       s.cod_sit, n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada,
                       n.valor_total, n.forma_pagamento, n.origem, n.total_produtos, n.modalidade_frete,
                       n.id_nota_fiscal, n.id_entidade, u.uf, e.uf uf_empresa, n.observacoes,
                       a.vl_desc, a.total_item,
                       CASE WHEN n.tipo_documento = 1 THEN a.total_item
                            WHEN COALESCE(n.origem, ' ') IN ('FE', 'ES', 'DS') AND a.total_item <> n.valor_total
                            THEN n.total_produtos ELSE n.valor_total END vl_merc,
                       a.vl_frt, a.vl_out_da, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st, a.vl_icms_st, a.vl_ipi,
                       a.vl_pis, a.vl_cofins, a.fcp
                  -- Each document of the period, in file order, with its items summed through their
                  -- index one document at a time (an entry sums its PIS and COFINS rounded item by
                  -- item): the rows leave the server as the run asks for them, with no sum of the
                  -- month's items ahead of the first.
                  FROM (SELECT n.*
                          FROM telva_nfe.nota_fiscal n
                         WHERE n.codigo_empresa = :codigo_empresa
                           AND n.situacao <> 'D'
                           AND n.registro_efd = 'C100'
                           AND ((n.tipo_documento = 0
                                 AND n.data_saida_entrada >= CAST(:data_inicial AS timestamp)
                                 AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                                OR (n.tipo_documento = 1
                                    AND n.data_emissao >= CAST(:data_inicial AS timestamp)
                                    AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
                         ORDER BY n.id_nota_fiscal
                        OFFSET 0) n
                 CROSS JOIN LATERAL (SELECT sum(COALESCE(i.valor_desconto, 0)) vl_desc, sum(COALESCE(i.total_item, 0)) total_item,
                                            sum(COALESCE(i.valor_frete, 0)) vl_frt, sum(COALESCE(i.despesas_acessorias, 0)) vl_out_da,
                                            sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(i.valor_icms, 0)) vl_icms,
                                            sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
                                            sum(COALESCE(i.valor_icms_st, 0)) vl_icms_st, sum(COALESCE(i.valor_ipi, 0)) vl_ipi,
                                            CASE WHEN n.tipo_documento = 0 THEN sum(round(COALESCE(i.valor_pis, 0), 2))
                                                 ELSE sum(COALESCE(i.valor_pis, 0)) END vl_pis,
                                            CASE WHEN n.tipo_documento = 0 THEN sum(round(COALESCE(i.valor_cofins, 0), 2))
                                                 ELSE sum(COALESCE(i.valor_cofins, 0)) END vl_cofins,
                                            sum(i.valor_fcp_uf_destino) fcp
                                       FROM telva_nfe.item_nota i
                                      WHERE i.id_nota_fiscal = n.id_nota_fiscal
                                      GROUP BY i.id_nota_fiscal) a
                  JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
                  -- the situation and the state as the item views give them
#include situacao_do_documento
                 CROSS JOIN LATERAL (SELECT CAST(COALESCE(n.uf, (SELECT p.uf FROM telva_ven.entidade p
                                                                   WHERE p.id_entidade = n.id_entidade)) AS varchar(2)) uf) u
               ) n) d
 ORDER BY d.id_nota_fiscal
