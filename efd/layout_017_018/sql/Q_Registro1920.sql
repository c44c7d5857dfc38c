/* The ERP keeps no data of register 1920: the query returns no row. */
SELECT /*PRG# 8819*/ '1920' reg,
       CAST(NULL AS varchar) vl_tot_transf_debitos_oa,
       CAST(NULL AS varchar) vl_tot_aj_debitos_oa,
       CAST(NULL AS varchar) vl_estornos_cred_oa,
       CAST(NULL AS varchar) vl_tot_transf_creditos_oa,
       CAST(NULL AS varchar) vl_tot_aj_creditos_oa,
       CAST(NULL AS varchar) vl_estornos_deb_oa,
       CAST(NULL AS varchar) vl_sld_credor_ant_oa,
       CAST(NULL AS varchar) vl_sld_apurado_oa,
       CAST(NULL AS varchar) vl_tot_ded,
       CAST(NULL AS varchar) vl_icms_recolher_oa,
       CAST(NULL AS varchar) vl_sld_credor_transp_oa,
       CAST(NULL AS varchar) deb_esp_oa
  FROM dual
 WHERE false
