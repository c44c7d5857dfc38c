/* FIXME: the rows of H010 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'H010' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) vl_unit,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) ind_prop,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) txt_compl,
       CAST(NULL AS varchar) cod_cta,
       CAST(NULL AS varchar) vl_item_ir,
       CAST(NULL AS varchar) dt_inv,
       CAST(NULL AS varchar) valor_total,
       CAST(NULL AS varchar) tipo_material,
       CAST(NULL AS varchar) codigo_material,
       CAST(NULL AS varchar) valor_item
  FROM dual
 WHERE false
