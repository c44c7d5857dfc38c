/* The ERP keeps no data of register D355: the query returns no row. */
SELECT /*PRG# 8819*/ 'D355' reg,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cro,
       CAST(NULL AS varchar) crz,
       CAST(NULL AS varchar) num_coo_fin,
       CAST(NULL AS varchar) gt_fin,
       CAST(NULL AS varchar) vl_brt
  FROM dual
 WHERE false
