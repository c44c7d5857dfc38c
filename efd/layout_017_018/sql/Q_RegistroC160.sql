/* FIXME: the rows of C160 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C160' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) qtd_vol,
       CAST(NULL AS varchar) peso_brt,
       CAST(NULL AS varchar) peso_liq,
       CAST(NULL AS varchar) uf_id,
       CAST(NULL AS varchar) codigo_participante
  FROM dual
 WHERE false
