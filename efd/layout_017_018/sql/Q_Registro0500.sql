/* FIXME: the rows of 0500 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0500' reg,
       CAST(NULL AS varchar) dt_alt,
       CAST(NULL AS varchar) cod_nat_cc,
       CAST(NULL AS varchar) ind_cta,
       CAST(NULL AS varchar) nivel,
       CAST(NULL AS varchar) cod_cta,
       CAST(NULL AS varchar) nome_cta
  FROM dual
 WHERE false
