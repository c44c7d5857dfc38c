/* FIXME: the rows of G125 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'G125' reg,
       CAST(NULL AS varchar) cod_ind_bem,
       CAST(NULL AS varchar) dt_mov,
       CAST(NULL AS varchar) tipo_mov,
       CAST(NULL AS varchar) vl_imob_icms_op,
       CAST(NULL AS varchar) vl_imob_icms_st,
       CAST(NULL AS varchar) vl_imob_icms_frt,
       CAST(NULL AS varchar) vl_imob_icms_dif,
       CAST(NULL AS varchar) num_parc,
       CAST(NULL AS varchar) vl_parc_pass
  FROM dual
 WHERE false
