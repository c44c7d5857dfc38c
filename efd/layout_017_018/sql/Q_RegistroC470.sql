/* FIXME: the rows of C470 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C470' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) qtd_canc,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) cfop,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins
  FROM dual
 WHERE false
