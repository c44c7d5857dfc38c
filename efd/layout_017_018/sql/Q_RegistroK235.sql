/* FIXME: the rows of K235 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K235' reg,
       CAST(NULL AS varchar) dt_saida,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) cod_ins_subst
  FROM dual
 WHERE false
