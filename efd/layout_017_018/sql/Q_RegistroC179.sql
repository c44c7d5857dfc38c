/* The ERP keeps no data of register C179: the query returns no row. */
SELECT /*PRG# 8819*/ 'C179' reg,
       CAST(NULL AS varchar) bc_st_orig_dest,
       CAST(NULL AS varchar) icms_st_rep,
       CAST(NULL AS varchar) icms_st_compl,
       CAST(NULL AS varchar) bc_ret,
       CAST(NULL AS varchar) icms_ret
  FROM dual
 WHERE false
