/* FIXME: the rows of D101 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D101' reg,
       CAST(NULL AS varchar) vl_fcp_uf_dest,
       CAST(NULL AS varchar) vl_icms_uf_dest,
       CAST(NULL AS varchar) vl_icms_uf_rem
  FROM dual
 WHERE false
