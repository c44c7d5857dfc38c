/* The ERP keeps no data of register 1980: the query returns no row. */
SELECT /*PRG# 8819*/ '1980' reg,
       CAST(NULL AS varchar) ind_ap,
       CAST(NULL AS varchar) g4_01,
       CAST(NULL AS varchar) g4_02,
       CAST(NULL AS varchar) g4_03,
       CAST(NULL AS varchar) g4_04,
       CAST(NULL AS varchar) g4_05,
       CAST(NULL AS varchar) g4_06,
       CAST(NULL AS varchar) g4_07,
       CAST(NULL AS varchar) g4_08,
       CAST(NULL AS varchar) g4_09,
       CAST(NULL AS varchar) g4_10,
       CAST(NULL AS varchar) g4_11,
       CAST(NULL AS varchar) g4_12
  FROM dual
 WHERE false
