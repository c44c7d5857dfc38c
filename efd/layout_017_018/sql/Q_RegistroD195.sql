/* FIXME: the rows of D195 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'D195' reg,
       CAST(NULL AS varchar) cod_obs,
       CAST(NULL AS varchar) txt_compl,
       CAST(NULL AS varchar) id_nota_fiscal,
       CAST(NULL AS varchar) id_observacao_livro
  FROM dual
 WHERE false
