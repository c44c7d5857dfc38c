/* FIXME: the rows of G140 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'G140' reg,
       CAST(NULL AS varchar) num_item,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtde,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_icms_op_aplicado,
       CAST(NULL AS varchar) vl_icms_st_aplicado,
       CAST(NULL AS varchar) vl_icms_frt_aplicado,
       CAST(NULL AS varchar) vl_icms_dif_aplicado
  FROM dual
 WHERE false
