/* The invoices of the period's C100 notes, one row per invoice whatever the items carry.
   Cancelled, denied and voided numbering keep only the fields up to the access key (a voided
   number has none). After the 29 fields come the columns that the children and gates read. The
   items are summed straight from their table, per note, before the note, its company and its
   participant join: grouped on every column of the wide item views, or on the keys of the
   joined rows, the sums took most of the block's time. One query for the whole period, read
   beside the rest of the run as the items are: the notes of Q_NotasC100 (and any it leaves out,
   which the run passes over), in its order (document number, key), each row with both keys, by
   which the run gives each of its rows the invoice. The amounts are formed by efd_decimal, which
   gives what to_char gives at a fraction of its cost. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE CAST(d.id_entidade AS varchar) END cod_part,
#include registro_c100_modelo_a_numero
       CASE WHEN d.cod_mod IN ('55', '65') AND d.cod_sit <> '05'
                 AND (CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_nfe,
       CASE WHEN d.sem_valores THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
#include registro_c100_dt_e_s
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_doc, 2), 2) END vl_doc,
       CASE WHEN d.sem_valores THEN ' ' ELSE CAST(COALESCE(d.forma_pagamento, 0) AS varchar) END ind_pgto,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_desc, 2), 2) END vl_desc,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_abat_nt,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_merc, 2), 2) END vl_merc,
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 AND d.cod_mod = '65' THEN '9'
            ELSE CAST(COALESCE(d.modalidade_frete, 9) AS varchar) END ind_frt,
#include registro_c100_frete_a_bc_st
       -- the ST of the items with a base, summed item by item; the earlier layouts also give 0 where the document has none
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_icms_st, 2), 2) END vl_icms_st,
#include registro_c100_ipi_a_cofins_st
       d.vl_doc valor_total,
       d.total_item,
       d.id_nota_fiscal,
       d.id_entidade,
       d.uf,
       CASE WHEN d.sem_valores THEN NULL ELSE d.data_emissao END data_documento,
       d.observacoes,
       d.geraregistroitem,
       d.total_fundo_combate_pobreza,
       d.documento,
       -- C101 for a participant of another state (an empty state is that of the company) with
       -- the items that C101 sums; C130 and C195 only where their rows exist.
       CASE WHEN COALESCE(NULLIF(d.uf, ''), d.uf_empresa) <> d.uf_empresa AND d.difal THEN 1 ELSE 0 END gera_c101,
       CASE WHEN d.retencao THEN 1 ELSE 0 END gera_c130,
       CASE WHEN EXISTS (SELECT 1 FROM telva_fis.observacao_livro o WHERE o.id_nota_fiscal = d.id_nota_fiscal)
            THEN 1 ELSE 0 END gera_c195
  FROM (SELECT n.id_nota_fiscal, n.tipo_documento, n.emitente, n.id_entidade,
               CAST(u.uf AS varchar(2)) uf, e.uf uf_empresa,
               CASE WHEN trim(n.modelo) IN ('01', '1B', '04', '55', '65') THEN trim(n.modelo) ELSE '55' END cod_mod,
               s.cod_sit, s.cod_sit IN ('02', '03', '04', '05') sem_valores,
               n.serie, n.documento, n.chave_acesso, n.data_emissao, n.data_saida_entrada, n.forma_pagamento,
               n.modalidade_frete,
               CASE WHEN n.tipo_documento = 0 AND a.desonerado THEN a.valor_contabil ELSE n.valor_total END vl_doc,
               CASE WHEN n.tipo_documento = 1 THEN a.total_item
                    WHEN COALESCE(n.origem, ' ') IN ('FE', 'ES', 'DS') AND a.total_item <> n.valor_total
                    THEN n.total_produtos ELSE n.valor_total END vl_merc,
               a.total_item, a.vl_desc, a.vl_frt, a.vl_out_da, a.vl_bc_icms, a.vl_icms, a.vl_bc_icms_st, a.vl_icms_st,
               a.vl_ipi, a.vl_pis, a.vl_cofins,
               CAST(n.observacoes AS varchar) observacoes,
               a.geraregistroitem,
               COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G') AND u.uf <> e.uf AND a.difal difal,
               n.tipo_documento = 1 AND a.retencao retencao,
               a.total_fundo_combate_pobreza
          -- Each note of the period, in file order, with its items summed through their index
          -- one note at a time: a hash of the month's sums per note outgrows the memory of a
          -- sort, and its parallel form costs more than it saves.
          FROM telva_nfe.nota_fiscal n
          CROSS JOIN LATERAL (SELECT i.id_nota_fiscal,
                                     bool_or(i.cst_icms = '090' AND i.possui_regime_especial = 1
                                             AND COALESCE(i.valor_desoneracao_icms, 0) > 0) desonerado,
                                     sum(COALESCE(i.valor_contabil, 0)) valor_contabil,
                                     sum(i.total_item) total_item,
                                     sum(COALESCE(i.valor_desconto, 0)) vl_desc,
#include somas_c100_frete_a_bc_st
                                     sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
                                     sum(COALESCE(i.valor_ipi, 0)) vl_ipi,
                                     sum(round(COALESCE(i.valor_pis, 0), 2)) vl_pis,
                                     sum(round(COALESCE(i.valor_cofins, 0), 2)) vl_cofins,
                                     max(i.geraregistroitem) geraregistroitem,
                                     bool_or(i.valor_icms_inter_uf_destino > 0 AND i.aliq_icms_interna_uf_destino > 0) difal,
                                     bool_or(i.id_item_nota IN (SELECT t.id_item_nota FROM telva_fis.tributacao_saida t
                                                                 WHERE t.tipo_imposto IN (5, 6, 11))) retencao,
                                     sum(COALESCE(i.valor_fcp_uf_destino, 0)) total_fundo_combate_pobreza
                                FROM telva_nfe.item_nota i
                               WHERE i.id_nota_fiscal = n.id_nota_fiscal
                               GROUP BY i.id_nota_fiscal) a
#include situacao_do_documento
          -- The state of the note, else of its participant, read only when the note has none.
          CROSS JOIN LATERAL (SELECT COALESCE(n.uf, (SELECT p.uf FROM telva_ven.entidade p
                                                      WHERE p.id_entidade = n.id_entidade)) uf) u
          JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
#include notas_c100_do_periodo
         ) d
 ORDER BY d.documento, d.id_nota_fiscal
