/* The ERP keeps no additional information of the DIFAL/FCP adjustments (the processes and
   collection documents of E312): the query returns no row. */
SELECT /*PRG# 8819*/ 'E312' reg,
       CAST(NULL AS varchar) num_da,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) txt_compl
  FROM dual
 WHERE false
