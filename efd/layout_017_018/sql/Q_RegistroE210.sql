/* The ICMS-ST settlement of the state: the amounts of its row and the sums of its adjustment
   entries. A state whose row has no amount and no entry had no ST operations (IND_MOV_ST 0). */
WITH st AS (
  SELECT s.*,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st AND h.tipo = 'C' AND h.estorno = 0), 0)
         + COALESCE(s.estorno_debito, 0) outros_creditos,
         COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                     JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                    WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st AND h.tipo = 'D' AND h.estorno = 0), 0)
         + COALESCE(s.estorno_credito, 0) outros_debitos,
         EXISTS (SELECT 1 FROM telva_fis.apuracao_icms_st_item i WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st)
           com_lancamentos
    FROM telva_fis.apuracao_icms_st s
   WHERE s.id_apuracao_icms_st = :id_apuracao_icms_st
),
e210 AS (
  SELECT CASE WHEN st.com_lancamentos
                   OR COALESCE(st.saldo_credor_periodo_anterior, 0) <> 0 OR COALESCE(st.valor_devolucao_icms_st, 0) <> 0
                   OR COALESCE(st.valor_saida, 0) <> 0 OR COALESCE(st.valor_entrada, 0) <> 0
                   OR COALESCE(st.estorno_credito, 0) <> 0 OR COALESCE(st.estorno_debito, 0) <> 0
                   OR COALESCE(st.saldo_devedor, 0) <> 0 OR COALESCE(st.deducao, 0) <> 0
                   OR COALESCE(st.imposto_recolher, 0) <> 0 OR COALESCE(st.saldo_credor_transportar, 0) <> 0
              THEN '1' ELSE '0' END ind_mov_st,
         st.saldo_credor_periodo_anterior sld_cred_ant, st.valor_devolucao_icms_st devol, 0 ressarc,
         st.outros_creditos out_cred, st.valor_saida retencao, st.outros_debitos out_deb, st.saldo_devedor sld_dev_ant,
         st.deducao deducoes, st.imposto_recolher recol, st.saldo_credor_transportar sld_cred_transportar,
         st.id_apuracao_icms_st
    FROM st
)
#include registro_e210
