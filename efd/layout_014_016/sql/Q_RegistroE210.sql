/* The ICMS-ST settlement of the state: the amounts of its row and the sums of its adjustment
   items, which E220 lists (other credits with the debit reversals, other debits with the credit
   reversals); the ST of the refund entries (CFOP 1603/2603), which the settlement counts as a
   credit, is the refund field. */
WITH st AS (
  SELECT s.*,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st
                      AND ((h.tipo = 'C' AND h.estorno = 0) OR (h.tipo = 'D' AND h.estorno = 1))), 0) outros_creditos,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st
                      AND ((h.tipo = 'D' AND h.estorno = 0) OR (h.tipo = 'C' AND h.estorno = 1))), 0) outros_debitos
    FROM telva_fis.apuracao_icms_st s
   WHERE s.id_apuracao_icms_st = :id_apuracao_icms_st
),
e210 AS (
  SELECT 1 ind_mov_st, st.saldo_credor_periodo_anterior sld_cred_ant, st.valor_devolucao_icms_st devol,
         st.valor_entrada ressarc, st.outros_creditos out_cred, st.valor_saida retencao, st.outros_debitos out_deb,
         st.saldo_devedor sld_dev_ant, st.deducao deducoes, st.imposto_recolher recol,
         st.saldo_credor_transportar sld_cred_transportar, st.id_apuracao_icms_st
    FROM st
)
#include registro_e210
