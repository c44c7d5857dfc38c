-- The fields from ESTQ_ABERT to FECH_FISICO of a fuel stock register the ERP keeps no data of (1300,
-- 1310): the query returns no row.
       CAST(NULL AS varchar) estq_abert,
       CAST(NULL AS varchar) vol_entr,
       CAST(NULL AS varchar) vol_disp,
       CAST(NULL AS varchar) vol_saidas,
       CAST(NULL AS varchar) estq_escr,
       CAST(NULL AS varchar) val_aj_perda,
       CAST(NULL AS varchar) val_aj_ganho,
       CAST(NULL AS varchar) fech_fisico
  FROM dual
 WHERE false

