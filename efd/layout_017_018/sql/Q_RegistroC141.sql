/* FIXME: the rows of C141 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C141' reg,
       CAST(NULL AS varchar) num_parc,
       CAST(NULL AS varchar) dt_vcto,
       CAST(NULL AS varchar) vl_parc
  FROM dual
 WHERE false
