/* The ERP keeps no data of register D530: the query returns no row. */
SELECT /*PRG# 8819*/ 'D530' reg,
       CAST(NULL AS varchar) ind_serv,
       CAST(NULL AS varchar) dt_ini_serv,
       CAST(NULL AS varchar) dt_fin_serv,
       CAST(NULL AS varchar) per_fiscal,
       CAST(NULL AS varchar) cod_area,
       CAST(NULL AS varchar) terminal
  FROM dual
 WHERE false
