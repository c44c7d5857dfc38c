/* FIXME: the CIAP rows of the period come with block G; until then none. Its row opens
   the CIAP registers of block 0 and block G, whose G110 line is built by hand from it. */
SELECT /*PRG# 8819*/ 'G110' reg,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fin,
       CAST(NULL AS varchar) saldo_in_icms,
       CAST(NULL AS varchar) som_parc,
       CAST(NULL AS varchar) vl_trib_exp,
       CAST(NULL AS varchar) vl_total,
       CAST(NULL AS varchar) ind_per_sai,
       CAST(NULL AS varchar) icms_aprop,
       CAST(NULL AS varchar) som_icms_oc
  FROM dual
 WHERE false
