/* The ERP keeps no data of register D737: the query returns no row. */
SELECT /*PRG# 8819*/ 'D737' reg,
       CAST(NULL AS varchar) cod_aj,
       CAST(NULL AS varchar) descr_compl_aj,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_outros
  FROM dual
 WHERE false
