/* The ERP keeps no data of register D150: the query returns no row. */
SELECT /*PRG# 8819*/ 'D150' reg,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) viagem,
       CAST(NULL AS varchar) ind_tfa,
       CAST(NULL AS varchar) vl_peso_tx,
       CAST(NULL AS varchar) vl_tx_terr,
       CAST(NULL AS varchar) vl_tx_red,
       CAST(NULL AS varchar) vl_out,
       CAST(NULL AS varchar) vl_tx_adv
  FROM dual
 WHERE false
