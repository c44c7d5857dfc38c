/* The ERP keeps no data of register D140: the query returns no row. */
SELECT /*PRG# 8819*/ 'D140' reg,
       CAST(NULL AS varchar) cod_part_consg,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) ind_veic,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) ind_nav,
       CAST(NULL AS varchar) viagem,
       CAST(NULL AS varchar) vl_frt_liq,
       CAST(NULL AS varchar) vl_desp_port,
       CAST(NULL AS varchar) vl_desp_car_desc,
       CAST(NULL AS varchar) vl_out,
       CAST(NULL AS varchar) vl_frt_brt,
       CAST(NULL AS varchar) vl_frt_mm
  FROM dual
 WHERE false
