/* The ERP keeps no data of register G126: the query returns no row. */
SELECT /*PRG# 8819*/ 'G126' reg,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fim,
       CAST(NULL AS varchar) num_parc,
       CAST(NULL AS varchar) vl_parc_pass,
       CAST(NULL AS varchar) vl_trib_oc,
       CAST(NULL AS varchar) vl_total,
       CAST(NULL AS varchar) ind_per_sai,
       CAST(NULL AS varchar) vl_parc_aprop
  FROM dual
 WHERE false
