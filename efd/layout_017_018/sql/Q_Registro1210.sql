/* The ERP keeps no data of register 1210: the query returns no row. */
SELECT /*PRG# 8819*/ '1210' reg,
       CAST(NULL AS varchar) tipo_util,
       CAST(NULL AS varchar) nr_doc,
       CAST(NULL AS varchar) vl_cred_util,
       CAST(NULL AS varchar) chv_doce
  FROM dual
 WHERE false
