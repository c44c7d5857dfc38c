/* The ERP keeps no data of register D170: the query returns no row. */
SELECT /*PRG# 8819*/ 'D170' reg,
       CAST(NULL AS varchar) cod_part_consg,
       CAST(NULL AS varchar) cod_part_red,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) otm,
       CAST(NULL AS varchar) ind_nat_frt,
       CAST(NULL AS varchar) vl_liq_frt,
       CAST(NULL AS varchar) vl_gris,
       CAST(NULL AS varchar) vl_pdg,
       CAST(NULL AS varchar) vl_out,
       CAST(NULL AS varchar) vl_frt,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) uf_id
  FROM dual
 WHERE false
