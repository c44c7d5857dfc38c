/* The ERP keeps no data of register C174: the query returns no row. */
SELECT /*PRG# 8819*/ 'C174' reg,
       CAST(NULL AS varchar) ind_arm,
       CAST(NULL AS varchar) num_arm,
       CAST(NULL AS varchar) descr_compl
  FROM dual
 WHERE false
