/* FIXME: the rows of D120 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D120' reg,
       CAST(NULL AS varchar) cod_mun_orig,
       CAST(NULL AS varchar) cod_mun_dest,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) uf_id
  FROM dual
 WHERE false
