/* FIXME: the rows of 1601 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1601' reg,
       CAST(NULL AS varchar) cod_part_ip,
       CAST(NULL AS varchar) cod_part_it,
       CAST(NULL AS varchar) tot_vs,
       CAST(NULL AS varchar) tot_iss,
       CAST(NULL AS varchar) tot_outros
  FROM dual
 WHERE false
