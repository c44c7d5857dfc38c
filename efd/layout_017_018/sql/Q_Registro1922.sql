/* The ERP keeps no data of register 1922: the query returns no row. */
SELECT /*PRG# 8819*/ '1922' reg,
       CAST(NULL AS varchar) num_da,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
