/* The ERP keeps no data of register 1925: the query returns no row. */
SELECT /*PRG# 8819*/ '1925' reg,
       CAST(NULL AS varchar) cod_inf_adic,
       CAST(NULL AS varchar) vl_inf_adic,
       CAST(NULL AS varchar) descr_compl_aj
  FROM dual
 WHERE false
