/* The invoices of the period routed to C100 that have items, entries by entry date and exits by
   issue date, one row per invoice with its items summed. Cancelled, denied and voided documents
   keep their identity only; a document without payment form is paid at sight (0), one without
   freight mode has no freight (9). An NFC-e keeps its ICMS base and amount, which its C190 lines
   add up to (layout 008 too). After the 29 fields come the columns that the children read. The
   items are summed straight from their table, one invoice at a time through its index, so that
   the rows come as they are formed: grouped on every column of the wide item views, the sums of
   the month held the first row back until all of them were done. One query for the whole
   period, read beside the rest of the run: the invoices of Q_NotasC100, in its order (entries,
   then exits, each by key), each row with both keys, by which the run gives each of its rows the
   invoice. The voided numbers follow in Q_RegistroC100Inutilizadas. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05') OR d.cod_mod = '65' OR d.cod_part IS NULL THEN ' '
            ELSE d.cod_part END cod_part,
#include registro_c100_modelo_a_numero
       CASE WHEN d.cod_mod IN ('55', '65') AND d.chave_acesso IS NOT NULL
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05') THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
#include registro_c100_dt_e_s
#include registro_c100_documento_a_abatimento
       CASE WHEN d.sem_valores THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.tipo_documento <> 0 THEN d.total_item
                                            WHEN COALESCE(d.origem, ' ') IN ('FE', 'ES', 'DS') AND d.total_item <> d.valor_total
                                            THEN d.total_produtos
                                            ELSE d.valor_total END, 2), 2) END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE COALESCE(CAST(d.modalidade_frete AS varchar), '9') END END ind_frt,
#include registro_c100_frete_a_bc_st
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(CASE WHEN d.vl_bc_icms_st = 0 THEN 0 ELSE d.vl_icms_st END, 2), 2) END vl_icms_st,
#include registro_c100_ipi_a_cofins_st
       d.valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       d.tipo_documento
  FROM (SELECT n.tipo_documento, n.emitente, CAST(n.id_entidade AS varchar(60)) cod_part,
               CASE WHEN trim(n.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(n.modelo) ELSE '55' END cod_mod,
               s.cod_sit, n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada, n.valor_total,
               n.forma_pagamento, n.origem, n.total_produtos, n.modalidade_frete, n.id_nota_fiscal, n.id_entidade,
               a.total_item, a.vl_desc, a.vl_frt, a.vl_out_da, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st, a.vl_icms_st,
               a.vl_ipi, a.vl_pis, a.vl_cofins,
               s.cod_sit IN ('02', '03', '04', '05', '08') sem_valores
          -- Each invoice of the period, in file order, before its items are summed: sorted after
          -- the sums, the rows would wait for the sums of the whole month.
          FROM (SELECT n.id_nota_fiscal, n.tipo_documento, n.emitente, n.id_entidade, n.modelo, n.cod_sit, n.situacao_nfe,
                       n.nota_complemento, n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada,
                       n.valor_total, n.forma_pagamento, n.origem, n.total_produtos, n.modalidade_frete
                  FROM telva_nfe.nota_fiscal n
#include notas_c100_da_empresa
                 ORDER BY n.tipo_documento, n.id_nota_fiscal) n
          CROSS JOIN LATERAL (SELECT sum(i.total_item) total_item,
                                     sum(COALESCE(i.valor_desconto, 0)) vl_desc,
#include somas_c100_frete_a_bc_st
#include somas_c100_pis_cofins
                                     sum(COALESCE(i.valor_icms_st, 0)) vl_icms_st,
                                     sum(COALESCE(i.valor_ipi, 0)) vl_ipi
                                FROM telva_nfe.item_nota i
                               WHERE i.id_nota_fiscal = n.id_nota_fiscal
                               GROUP BY i.id_nota_fiscal) a
#include situacao_do_documento
       ) d
 ORDER BY d.tipo_documento, d.id_nota_fiscal
