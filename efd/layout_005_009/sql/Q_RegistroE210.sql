/* The ICMS-ST settlement of the state: its totals and the sums of its adjustment entries, which
   E220 lists (other credits with the debit reversals, other debits with the credit reversals);
   the ST of the refund entries (CFOP 1603/2603), which the settlement counts as a credit, is the
   refund field. */
WITH e210 AS (
  SELECT '1' ind_mov_st, st.saldo_credor_periodo_anterior sld_cred_ant, st.valor_devolucao_icms_st devol,
         st.valor_entrada ressarc, aj.creditos out_cred, st.valor_saida retencao, aj.debitos out_deb,
         st.saldo_devedor sld_dev_ant, st.deducao deducoes, st.imposto_recolher recol,
         st.saldo_credor_transportar sld_cred_transportar, st.id_apuracao_icms_st
    FROM telva_fis.apuracao_icms_st st
    LEFT JOIN LATERAL (SELECT sum(CASE WHEN (h.tipo = 'C' AND h.estorno = 0) OR (h.tipo = 'D' AND h.estorno = 1)
                                       THEN i.valor END) creditos,
                              sum(CASE WHEN (h.tipo = 'D' AND h.estorno = 0) OR (h.tipo = 'C' AND h.estorno = 1)
                                       THEN i.valor END) debitos
                         FROM telva_fis.apuracao_icms_st_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms_st = st.id_apuracao_icms_st) aj ON true
   WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
)
#include registro_e210
