/* The ERP keeps no data of register D350: the query returns no row. */
SELECT /*PRG# 8819*/ 'D350' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ecf_mod,
       CAST(NULL AS varchar) ecf_fab,
       CAST(NULL AS varchar) ecf_cx
  FROM dual
 WHERE false
