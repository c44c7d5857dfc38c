/* The ERP keeps no data of register C111: the query returns no row. */
SELECT /*PRG# 8819*/ 'C111' reg,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc
  FROM dual
 WHERE false
