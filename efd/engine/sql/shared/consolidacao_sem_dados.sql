-- The fields from COD_MOD to CHV_COD_DIG of a register of consolidated documents the ERP keeps no
-- data of (C700, D695): the query returns no row.
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) nro_ord_ini,
       CAST(NULL AS varchar) nro_ord_fin,
       CAST(NULL AS varchar) dt_doc_ini,
       CAST(NULL AS varchar) dt_doc_fin,
       CAST(NULL AS varchar) nom_mest,
       CAST(NULL AS varchar) chv_cod_dig
  FROM dual
 WHERE false
