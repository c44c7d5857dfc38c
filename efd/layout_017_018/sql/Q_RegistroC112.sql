/* FIXME: the rows of C112 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C112' reg,
       CAST(NULL AS varchar) cod_da,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) num_da,
       CAST(NULL AS varchar) cod_aut,
       CAST(NULL AS varchar) vl_da,
       CAST(NULL AS varchar) dt_vcto,
       CAST(NULL AS varchar) dt_pgto
  FROM dual
 WHERE false
