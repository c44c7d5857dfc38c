/* The ERP keeps no data of register 1926: the query returns no row. */
SELECT /*PRG# 8819*/ '1926' reg,
       CAST(NULL AS varchar) cod_or,
       CAST(NULL AS varchar) vl_or,
       CAST(NULL AS varchar) dt_vcto,
       CAST(NULL AS varchar) cod_rec,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       CAST(NULL AS varchar) txt_compl,
       CAST(NULL AS varchar) mes_ref
  FROM dual
 WHERE false
