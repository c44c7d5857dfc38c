/* The ICMS-ST settlements of the state (or of no state) of the file's companies for the period,
   added up with their credit and debit adjustments (reversals left out), plus the ICMS-ST of the
   period's returns from the state as its return credits; zeros when the state has neither.
   Before layout 004 there are no return credits, and layout 002 gives every state the
   settlements of all states. */
SELECT /*PRG# 8819*/ 'E210' reg,
       '1' ind_mov_st,
       replace(to_char(trunc(COALESCE(sum(a.saldo_credor_periodo_anterior), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(max(d.devolucoes), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(to_char(trunc(COALESCE(sum(aj.creditos), 0) + max(d.devolucoes), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
       replace(to_char(trunc(COALESCE(sum(a.valor_saida), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
       replace(to_char(trunc(COALESCE(sum(aj.debitos), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(COALESCE(sum(a.saldo_devedor), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(COALESCE(sum(a.deducao), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(COALESCE(sum(a.imposto_recolher), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(COALESCE(sum(a.saldo_credor_transportar), 0), 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       CAST(:uf AS varchar) uf
  FROM (SELECT COALESCE(sum(round(COALESCE(v.valor_icms_st, 0), 2)), 0) devolucoes
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
           AND CAST(:leiaute AS varchar) >= '004'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND COALESCE(NULLIF(v.uf, ''), CAST(:uf AS varchar)) = CAST(:uf AS varchar)
           AND COALESCE(v.isenta_valor_contabil, 0) <> 1
           AND substr(v.cfop, 1, 4) IN ('1410', '1411', '1414', '1415', '1660', '1661', '1662',
                                        '2410', '2411', '2414', '2415', '2660', '2661', '2662')
           AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
           AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day') d
  LEFT JOIN telva_fis.apuracao_icms a
         ON a.tipo = 'S'
        AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
        AND a.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
        AND a.data_final >= date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month' - INTERVAL '1 day'
        AND a.data_final < date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month'
        AND (CAST(:leiaute AS varchar) = '002' OR COALESCE(NULLIF(a.uf, ''), CAST(:uf AS varchar)) = CAST(:uf AS varchar))
  LEFT JOIN LATERAL (SELECT sum(CASE WHEN h.tipo = 'C' THEN i.valor END) creditos,
                            sum(CASE WHEN h.tipo = 'D' THEN i.valor END) debitos
                       FROM telva_fis.apuracao_icms_item i
                       JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                      WHERE i.id_apuracao_icms = a.id_apuracao_icms
                        AND h.estorno = 0) aj ON true
