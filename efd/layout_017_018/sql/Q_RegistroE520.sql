/* FIXME: the rows of E520 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'E520' reg,
       CAST(NULL AS varchar) vl_sd_ant_ipi,
       CAST(NULL AS varchar) vl_deb_ipi,
       CAST(NULL AS varchar) vl_cred_ipi,
       CAST(NULL AS varchar) vl_od_ipi,
       CAST(NULL AS varchar) vl_oc_ipi,
       CAST(NULL AS varchar) vl_sc_ipi,
       CAST(NULL AS varchar) vl_sd_ipi
  FROM dual
 WHERE false
