/* The ERP keeps no data of register C595: the query returns no row. */
SELECT /*PRG# 8819*/ 'C595' reg,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
