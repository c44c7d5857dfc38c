/* The ERP keeps no data of register 1970: the query returns no row. */
SELECT /*PRG# 8819*/ '1970' reg,
       CAST(NULL AS varchar) ind_ap,
       CAST(NULL AS varchar) g3_01,
       CAST(NULL AS varchar) g3_02,
       CAST(NULL AS varchar) g3_03,
       CAST(NULL AS varchar) g3_04,
       CAST(NULL AS varchar) g3_05,
       CAST(NULL AS varchar) g3_06,
       CAST(NULL AS varchar) g3_07,
       CAST(NULL AS varchar) g3_t,
       CAST(NULL AS varchar) g3_08,
       CAST(NULL AS varchar) g3_09
  FROM dual
 WHERE false
