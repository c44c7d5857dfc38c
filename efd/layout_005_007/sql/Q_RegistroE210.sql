/* The ICMS-ST totals of the state: the amounts of its row and the sums of its adjustment entries.
   Layout 007 adds the debit reversals to the other credits and writes the other debits without
   the credit reversals; layouts 005 and 006 add the row's total credit to the other credits,
   write the debit reversals as the credit adjustments and the credit reversals with the other
   debits. One line per ST row; amounts truncated to the cent. */
WITH st AS (
  SELECT s.id_apuracao_icms_st,
         sum(COALESCE(s.saldo_credor_periodo_anterior, 0)) sld_cred_ant,
         sum(COALESCE(s.valor_devolucao_icms_st, 0)) devol,
         sum(COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st AND h.tipo = 'C' AND h.estorno = 0), 0))
           aj_cred,
         sum(COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_st_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms_st = s.id_apuracao_icms_st AND h.tipo = 'D' AND h.estorno = 0), 0))
           aj_deb,
         sum(COALESCE(s.total_credito, 0)) total_credito,
         sum(COALESCE(s.estorno_debito, 0)) estorno_debito,
         sum(COALESCE(s.estorno_credito, 0)) estorno_credito,
         sum(COALESCE(s.valor_saida, 0)) retencao,
         sum(COALESCE(s.saldo_devedor, 0)) sld_dev_ant,
         sum(COALESCE(s.deducao, 0)) deducoes,
         sum(COALESCE(s.imposto_recolher, 0)) recol,
         sum(COALESCE(s.saldo_credor_transportar, 0)) sld_cred_transportar
    FROM telva_fis.apuracao_icms_st s
   WHERE s.id_apuracao_icms_st = :id_apuracao_icms_st
   GROUP BY s.id_apuracao_icms_st
),
v AS (
  SELECT st.*,
         CASE WHEN CAST(:leiaute AS varchar) >= '007' THEN st.aj_cred + st.estorno_debito
              ELSE st.total_credito + st.aj_cred END out_cred,
         CASE WHEN CAST(:leiaute AS varchar) >= '007' THEN 0 ELSE st.estorno_debito END aj_creditos,
         CASE WHEN CAST(:leiaute AS varchar) >= '007' THEN st.aj_deb ELSE st.aj_deb + st.estorno_credito END out_deb
    FROM st
)
SELECT /*PRG# 8819*/ 'E210' reg,
       '1' ind_mov_st,
       replace(to_char(trunc(v.sld_cred_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(v.devol, 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(to_char(trunc(v.out_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       replace(to_char(trunc(v.aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos_st,
       replace(to_char(trunc(v.retencao, 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
       replace(to_char(trunc(v.out_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(v.sld_dev_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(v.deducoes, 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(v.recol, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(v.sld_cred_transportar, 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       v.id_apuracao_icms_st
  FROM v
