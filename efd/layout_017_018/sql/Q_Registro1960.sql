/* The ERP keeps no data of register 1960: the query returns no row. */
SELECT /*PRG# 8819*/ '1960' reg,
       CAST(NULL AS varchar) ind_ap,
       CAST(NULL AS varchar) g1_01,
       CAST(NULL AS varchar) g1_02,
       CAST(NULL AS varchar) g1_03,
       CAST(NULL AS varchar) g1_04,
       CAST(NULL AS varchar) g1_05,
       CAST(NULL AS varchar) g1_06,
       CAST(NULL AS varchar) g1_07,
       CAST(NULL AS varchar) g1_08,
       CAST(NULL AS varchar) g1_09,
       CAST(NULL AS varchar) g1_10,
       CAST(NULL AS varchar) g1_11
  FROM dual
 WHERE false
