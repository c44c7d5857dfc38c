/* The ICMS-ST settlement of the state: the amounts of its row and the sums of its adjustment
   items, which E220 lists (other credits with the debit reversals, other debits with the credit
   reversals); the ST of the refund entries (CFOP 1603/2603), which the settlement counts as a
   credit, is the refund field. Amounts truncated. */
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
)
SELECT /*PRG# 8819*/ 'E210' reg,
       1 ind_mov_st,
       replace(to_char(trunc(COALESCE(st.saldo_credor_periodo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(COALESCE(st.valor_devolucao_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       replace(to_char(trunc(COALESCE(st.valor_entrada, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_ressarc_st,
       replace(to_char(trunc(st.outros_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
       replace(to_char(trunc(COALESCE(st.valor_saida, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
       replace(to_char(trunc(st.outros_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(COALESCE(st.saldo_devedor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(COALESCE(st.deducao, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(COALESCE(st.imposto_recolher, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(COALESCE(st.saldo_credor_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       st.id_apuracao_icms_st
  FROM st
