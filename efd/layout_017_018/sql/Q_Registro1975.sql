/* The ERP keeps no data of register 1975: the query returns no row. */
SELECT /*PRG# 8819*/ '1975' reg,
       CAST(NULL AS varchar) aliq_imp_base,
       CAST(NULL AS varchar) g3_10,
       CAST(NULL AS varchar) g3_11,
       CAST(NULL AS varchar) g3_12
  FROM dual
 WHERE false
