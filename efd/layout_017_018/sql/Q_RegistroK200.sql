/* FIXME: the rows of K200 come with the work on its block; until then it returns none.
   The block K pass of block 0 reads ID_ENTIDADE, COD_ITEM, CODIGO_MATERIAL and UNID after the
   registers columns. */
SELECT /*PRG# 8819*/ 'K200' reg,
       CAST(NULL AS varchar) dt_est,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) ind_est,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS numeric) id_entidade,
       CAST(NULL AS numeric) codigo_material,
       CAST(NULL AS varchar) unid
  FROM dual
 WHERE false
