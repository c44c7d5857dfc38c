/* FIXME: the rows of C400 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C400' reg,
       CAST(NULL AS varchar) cod_mod,
       CAST(NULL AS varchar) ecf_mod,
       CAST(NULL AS varchar) ecf_fab,
       CAST(NULL AS varchar) ecf_cx
  FROM dual
 WHERE false
