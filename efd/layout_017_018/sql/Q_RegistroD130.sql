/* FIXME: the rows of D130 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D130' reg,
       CAST(NULL AS varchar) cod_part_consg,
       CAST(NULL AS varchar) cod_part_red,
       CAST(NULL AS varchar) ind_frt_red,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) vl_liq_frt,
       CAST(NULL AS varchar) vl_sec_cat,
       CAST(NULL AS varchar) vl_desp,
       CAST(NULL AS varchar) vl_pedg,
       CAST(NULL AS varchar) vl_out,
       CAST(NULL AS varchar) vl_frt,
       CAST(NULL AS varchar) uf_id
  FROM dual
 WHERE false
