/* FIXME: the rows of K255 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K255' reg,
       CAST(NULL AS varchar) dt_cons,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) cod_ins_subst
  FROM dual
 WHERE false
