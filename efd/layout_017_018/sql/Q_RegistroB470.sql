/* The ERP keeps no data of register B470: the query returns no row. */
SELECT /*PRG# 8819*/ 'B470' reg,
       CAST(NULL AS varchar) vl_cont,
       CAST(NULL AS varchar) vl_mat_terc,
       CAST(NULL AS varchar) vl_mat_prop,
       CAST(NULL AS varchar) vl_sub,
       CAST(NULL AS varchar) vl_isnt,
       CAST(NULL AS varchar) vl_ded_bc,
       CAST(NULL AS varchar) vl_bc_iss,
       CAST(NULL AS varchar) vl_bc_iss_rt,
       CAST(NULL AS varchar) vl_iss,
       CAST(NULL AS varchar) vl_iss_rt,
       CAST(NULL AS varchar) vl_ded,
       CAST(NULL AS varchar) vl_iss_rec,
       CAST(NULL AS varchar) vl_iss_st,
       CAST(NULL AS varchar) vl_iss_rec_uni
  FROM dual
 WHERE false
