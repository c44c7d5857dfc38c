/* The ERP keeps no data of register 1310: the query returns no row. */
SELECT /*PRG# 8819*/ '1310' reg,
       CAST(NULL AS varchar) num_tanque,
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
