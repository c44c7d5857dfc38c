/* The ICMS-ST totals of the state: the amounts of its row and the sums of its adjustment
   entries, which E220 lists: other credits with the reversals of debits, other debits with the
   reversals of credits. The ST of the refund entries (CFOP 1603/2603), which the settlement
   counts as a credit, is the refund field. One line per ST row. */
WITH st AS (
  SELECT s.id_apuracao_icms_st,
         sum(COALESCE(s.saldo_credor_periodo_anterior, 0)) sld_cred_ant,
         sum(COALESCE(s.valor_devolucao_icms_st, 0)) devol,
         sum(COALESCE(s.valor_entrada, 0)) ressarc,
         sum(COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st
                          AND ((h.tipo = 'C' AND h.estorno = 0) OR (h.tipo = 'D' AND h.estorno = 1))), 0)) out_cred,
         sum(COALESCE(s.valor_saida, 0)) retencao,
         sum(COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st
                          AND ((h.tipo = 'D' AND h.estorno = 0) OR (h.tipo = 'C' AND h.estorno = 1))), 0)) out_deb,
         sum(COALESCE(s.saldo_devedor, 0)) sld_dev_ant,
         sum(COALESCE(s.deducao, 0)) deducoes,
         sum(COALESCE(s.imposto_recolher, 0)) recol,
         sum(COALESCE(s.saldo_credor_transportar, 0)) sld_cred_transportar
    FROM telva_fis.apuracao_icms_st s
   WHERE s.id_apuracao_icms_st = :id_apuracao_icms_st
   GROUP BY s.id_apuracao_icms_st
),
e210 AS (
  SELECT '1' ind_mov_st, st.sld_cred_ant, st.devol, st.ressarc, st.out_cred, st.retencao, st.out_deb, st.sld_dev_ant,
         st.deducoes, st.recol, st.sld_cred_transportar, st.id_apuracao_icms_st
    FROM st
)
#include registro_e210
