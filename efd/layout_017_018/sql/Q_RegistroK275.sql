/* FIXME: the rows of K275 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'K275' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cor_pos,
       CAST(NULL AS varchar) qtd_cor_neg,
       CAST(NULL AS varchar) cod_ins_subst
  FROM dual
 WHERE false
