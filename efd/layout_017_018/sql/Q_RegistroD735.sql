/* The ERP keeps no data of register D735: the query returns no row. */
SELECT /*PRG# 8819*/ 'D735' reg,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
