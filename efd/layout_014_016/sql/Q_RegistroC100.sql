/* The goods documents of the period routed to C100 that have items, one row per document: entries
   by entry date, exits by issue date. Cancelled, denied and voided documents keep only the fields
   up to the access key, and no date of document for C141. A document without its form of payment
   or freight is paid at sight and has no freight, as in the later layouts. The items are summed
   straight from their table, one document at a time through its index, so that the rows come as
   they are formed: a sum of the month's items per document held the first row back until all of
   them were summed. One query for the whole period, read beside the rest of the run: the
   documents of Q_NotasC100, in its order (document number, key), each row with both keys, by
   which the run gives each of its rows the document. After the 29 fields come the columns that
   the children and gates read: gera_c101 marks a document whose state is not the settlement
   company's (an empty state counts as another state); the FCP total and gera_c130 (an exit with
   taxes withheld) tell whether C191 and C130 are worth reading. The amounts are formed by
   efd_decimal, which gives what to_char gives at a fraction of its cost. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
#include registro_c100_modelo_a_numero
       CASE WHEN d.cod_mod IN ('55', '65')
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.sem_valores THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
#include registro_c100_dt_e_s
#include registro_c100_documento_a_abatimento
       CASE WHEN d.sem_valores THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.tipo_documento <> 0 THEN d.vl_itens
                                                  WHEN COALESCE(d.origem, ' ') IN ('FE', 'ES', 'DS') AND d.vl_itens <> d.valor_total
                                                  THEN d.total_produtos
                                                  ELSE d.valor_total END, 2), 2) END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE CAST(COALESCE(d.modalidade_frete, 9) AS varchar) END ind_frt,
#include registro_c100_frete_a_bc_st
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.vl_bc_icms_st = 0 THEN 0 ELSE d.vl_icms_st END, 2), 2) END vl_icms_st,
#include registro_c100_ipi_a_cofins_st
       d.valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       d.uf,
       CASE WHEN d.sem_valores THEN NULL ELSE d.data_emissao END data_documento,
       CASE WHEN COALESCE(d.uf, '') <> d.uf_apuracao THEN 1 ELSE 0 END gera_c101,
       d.total_fundo_combate_pobreza,
       CASE WHEN d.retencao THEN 1 ELSE 0 END gera_c130,
       d.documento ordem, d.id_nota_fiscal chave
  FROM (SELECT n.id_nota_fiscal, n.tipo_documento, n.emitente, n.id_entidade, u.uf,
               CASE WHEN trim(n.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(n.modelo) ELSE '55' END cod_mod,
               s.cod_sit, s.cod_sit IN ('02', '03', '04', '05') sem_valores,
               n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada, n.forma_pagamento,
               n.modalidade_frete, n.valor_total, n.total_produtos, n.origem,
               a.total_item, a.vl_desc, a.vl_itens, a.vl_frt, a.vl_out_da, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st,
               a.vl_icms_st, a.vl_ipi, a.vl_pis, a.vl_cofins, a.total_fundo_combate_pobreza,
               n.tipo_documento = 1 AND a.retencao retencao,
               (SELECT e.uf FROM telva_fis.empresa e WHERE e.codigo_empresa = :codigo_empresa) uf_apuracao
          -- Each document of the period, in file order, before its items are summed: sorted
          -- after the sums, the rows would wait for the sums of the whole month.
          FROM (SELECT n.id_nota_fiscal, n.tipo_documento, n.emitente, n.id_entidade, n.modelo, n.uf, n.cod_sit,
                       n.situacao_nfe, n.nota_complemento, n.serie, n.documento, n.chave_acesso, n.data_emissao,
                       n.data_saida_entrada, n.forma_pagamento, n.modalidade_frete, n.valor_total, n.total_produtos,
                       n.origem
                  FROM telva_nfe.nota_fiscal n
#include notas_c100_014_016
                 ORDER BY n.documento, n.id_nota_fiscal) n
          CROSS JOIN LATERAL (SELECT sum(i.total_item) total_item,
                                     sum(COALESCE(i.valor_desconto, 0)) vl_desc,
                                     sum(COALESCE(i.total_item, 0)) vl_itens,
#include somas_c100_frete_a_bc_st
                                     -- ST and IPI as C190 takes them, item by item: ST only with its
                                     -- base, IPI only with its rate.
                                     sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0
                                              THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
                                     sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.valor_ipi, 0) ELSE 0 END) vl_ipi,
#include somas_c100_pis_cofins
                                     sum(COALESCE(i.valor_fcp_uf_destino, 0)) total_fundo_combate_pobreza,
                                     bool_or(i.id_item_nota IN (SELECT t.id_item_nota FROM telva_fis.tributacao_saida t
                                                                 WHERE t.tipo_imposto IN (5, 6, 11))) retencao
                                FROM telva_nfe.item_nota i
                               WHERE i.id_nota_fiscal = n.id_nota_fiscal
                               GROUP BY i.id_nota_fiscal) a
#include situacao_do_documento
          -- The state of the document, else of its participant, read only when the document has none.
          CROSS JOIN LATERAL (SELECT CAST(COALESCE(n.uf, (SELECT p.uf FROM telva_ven.entidade p
                                                           WHERE p.id_entidade = n.id_entidade)) AS varchar(2)) uf) u) d
 ORDER BY d.documento, d.id_nota_fiscal
