/* FIXME: the rows of 1255 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1255' reg,
       CAST(NULL AS varchar) cod_mot_rest_compl,
       CAST(NULL AS varchar) vl_credito_icms_op_mot,
       CAST(NULL AS varchar) vl_icms_st_rest_mot,
       CAST(NULL AS varchar) vl_fcp_st_rest_mot,
       CAST(NULL AS varchar) vl_icms_st_compl_mot,
       CAST(NULL AS varchar) vl_fcp_st_compl_mot
  FROM dual
 WHERE false
