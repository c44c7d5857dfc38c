/* FIXME: the rows of D197 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D197' reg,
       CAST(NULL AS varchar) cod_aj,
       CAST(NULL AS varchar) descr_compl_aj,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_outros
  FROM dual
 WHERE false
