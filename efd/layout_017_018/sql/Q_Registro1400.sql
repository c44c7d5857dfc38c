/* FIXME: the rows of 1400 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '1400' reg,
       CAST(NULL AS varchar) cod_item_ipm,
       CAST(NULL AS varchar) mun,
       CAST(NULL AS varchar) valor,
       CAST(NULL AS varchar) unidade_medida
  FROM dual
 WHERE false
   AND CAST(:lista_unidade_medida AS varchar) IS NOT NULL
