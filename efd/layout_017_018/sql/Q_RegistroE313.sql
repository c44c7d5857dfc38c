/* The ERP keeps no documents of the DIFAL/FCP adjustments (E313): the query returns no row. */
SELECT /*PRG# 8819*/ 'E313' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) chv_doce,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) vl_aj_item
  FROM dual
 WHERE false
