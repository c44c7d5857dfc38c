/* The ERP keeps no data of register C465: the query returns no row. */
SELECT /*PRG# 8819*/ 'C465' reg,
       CAST(NULL AS varchar) chv_cfe,
       CAST(NULL AS varchar) num_ccf
  FROM dual
 WHERE false
