/* FIXME: the rows of E110 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E110' reg,
       CAST(NULL AS varchar) vl_tot_debitos,
       CAST(NULL AS varchar) vl_aj_debitos,
       CAST(NULL AS varchar) vl_tot_aj_debitos,
       CAST(NULL AS varchar) vl_estornos_cred,
       CAST(NULL AS varchar) vl_tot_creditos,
       CAST(NULL AS varchar) vl_aj_creditos,
       CAST(NULL AS varchar) vl_tot_aj_creditos,
       CAST(NULL AS varchar) vl_estornos_deb,
       CAST(NULL AS varchar) vl_sld_credor_ant,
       CAST(NULL AS varchar) vl_sld_apurado,
       CAST(NULL AS varchar) vl_tot_ded,
       CAST(NULL AS varchar) vl_icms_recolher,
       CAST(NULL AS varchar) vl_sld_credor_transportar,
       CAST(NULL AS varchar) deb_esp
  FROM dual
 WHERE false
