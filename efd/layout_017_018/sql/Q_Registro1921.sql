/* The ERP keeps no data of register 1921: the query returns no row. */
SELECT /*PRG# 8819*/ '1921' reg,
       CAST(NULL AS varchar) cod_aj_apur,
       CAST(NULL AS varchar) descr_compl_aj,
       CAST(NULL AS varchar) vl_aj_apur
  FROM dual
 WHERE false
