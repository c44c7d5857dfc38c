/* The ERP keeps no data of register C300: the query returns no row. */
SELECT /*PRG# 8819*/ 'C300' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc_ini,
       CAST(NULL AS varchar) num_doc_fin,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cod_cta
  FROM dual
 WHERE false
