/* The ICMS-ST settlement of the state (telva_fis.efd002_004_apuracao_icms_st): the settlements of
   the state, or of no state, of the file's companies for the period, with the adjustment items
   that E220 lists and, from layout 004 on, the ICMS-ST of the period's returns from the state as
   the return credits, balanced as the guide does it; zeros when the state has neither. */
SELECT /*PRG# 8819*/ 'E210' reg,
       '1' ind_mov_st,
       replace(telva_fis.efd_mascara(t.vl_sld_cred_ant_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_cred_ant_st,
       replace(telva_fis.efd_mascara(t.vl_devol_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(telva_fis.efd_mascara(t.vl_out_cred_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
       replace(telva_fis.efd_mascara(t.vl_retencao_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_retencao_st,
       replace(telva_fis.efd_mascara(t.vl_out_deb_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(telva_fis.efd_mascara(t.vl_sld_dev_ant_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_dev_ant_st,
       replace(telva_fis.efd_mascara(t.vl_deducoes_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_deducoes_st,
       replace(telva_fis.efd_mascara(t.vl_icms_recol_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_recol_st,
       replace(telva_fis.efd_mascara(t.vl_sld_cred_st_transportar, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_cred_st_transportar,
       replace(telva_fis.efd_mascara(t.deb_esp_st, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') deb_esp_st,
       CAST(:uf AS varchar) uf
  FROM telva_fis.efd002_004_apuracao_icms_st(CAST(:leiaute AS varchar), CAST(:uf AS varchar), :data_inicial,
                                             :data_final) t
