/* FIXME: the rows of E210 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E210' reg,
       CAST(NULL AS varchar) ind_mov_st,
       CAST(NULL AS varchar) vl_sld_cred_ant_st,
       CAST(NULL AS varchar) vl_devol_st,
       CAST(NULL AS varchar) vl_ressarc_st,
       CAST(NULL AS varchar) vl_out_cred_st,
       CAST(NULL AS varchar) vl_aj_creditos_st,
       CAST(NULL AS varchar) vl_retencao_st,
       CAST(NULL AS varchar) vl_out_deb_st,
       CAST(NULL AS varchar) vl_aj_debitos_st,
       CAST(NULL AS varchar) vl_sld_dev_ant_st,
       CAST(NULL AS varchar) vl_deducoes_st,
       CAST(NULL AS varchar) vl_icms_recol_st,
       CAST(NULL AS varchar) vl_sld_cred_st_transportar,
       CAST(NULL AS varchar) deb_esp_st
  FROM dual
 WHERE false
