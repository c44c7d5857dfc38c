/* FIXME: the rows of 0200 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0200' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) descr_item,
       CAST(NULL AS varchar) cod_barra,
       CAST(NULL AS varchar) cod_ant_item,
       CAST(NULL AS varchar) unid_inv,
       CAST(NULL AS varchar) tipo_item,
       CAST(NULL AS varchar) cod_ncm,
       CAST(NULL AS varchar) ex_ipi,
       CAST(NULL AS varchar) cod_gen,
       CAST(NULL AS varchar) cod_lst,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) cest,
       CAST(NULL AS varchar) codigo_material
  FROM dual
 WHERE false
