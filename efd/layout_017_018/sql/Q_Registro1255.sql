/* The ERP keeps no data of register 1255: the query returns no row. */
SELECT /*PRG# 8819*/ '1255' reg,
       CAST(NULL AS varchar) cod_mot_rest_compl,
       CAST(NULL AS varchar) vl_credito_icms_op_mot,
       CAST(NULL AS varchar) vl_icms_st_rest_mot,
       CAST(NULL AS varchar) vl_fcp_st_rest_mot,
       CAST(NULL AS varchar) vl_icms_st_compl_mot,
       CAST(NULL AS varchar) vl_fcp_st_compl_mot
  FROM dual
 WHERE false
