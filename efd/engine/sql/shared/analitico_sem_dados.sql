-- The fields from CST_ICMS to COD_OBS of an analytical record the ERP keeps no data of (C320, C390,
-- D730, D760): the query returns no row.
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_opr,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_red_bc,
       CAST(NULL AS varchar) cod_obs
  FROM dual
 WHERE false
