/* FIXME: the rows of C800 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C800' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) cod_sit,
       CAST(NULL AS varchar) num_cfe,
       CAST(NULL AS varchar) dt_doc,
       CAST(NULL AS varchar) vl_cfe,
       CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins,
       CAST(NULL AS varchar) cnpj_cpf,
       CAST(NULL AS varchar) nr_sat,
       CAST(NULL AS varchar) chv_cfe,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_merc,
       CAST(NULL AS varchar) vl_out_da,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_pis_st,
       CAST(NULL AS varchar) vl_cofins_st
  FROM dual
 WHERE false
