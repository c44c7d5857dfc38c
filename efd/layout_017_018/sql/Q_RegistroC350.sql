/* The ERP keeps no data of register C350: the query returns no row. */
SELECT /*PRG# 8819*/ 'C350' reg,
       CAST(NULL AS varchar) ser,
       CAST(NULL AS varchar) sub_ser,
       CAST(NULL AS varchar) num_doc,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) cnpj_cpf,
       CAST(NULL AS varchar) vl_merc,
       CAST(NULL AS varchar) vl_doc,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cod_cta
  FROM dual
 WHERE false
