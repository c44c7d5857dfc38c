/* The ERP keeps no data of register 1360: the query returns no row. */
SELECT /*PRG# 8819*/ '1360' reg,
       CAST(NULL AS varchar) num_lacre,
       CAST(NULL AS varchar) dt_aplicacao
  FROM dual
 WHERE false
