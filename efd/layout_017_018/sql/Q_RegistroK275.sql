/* The ERP keeps no data of register K275: the query returns no row. */
SELECT /*PRG# 8819*/ 'K275' reg,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd_cor_pos,
       CAST(NULL AS varchar) qtd_cor_neg,
       CAST(NULL AS varchar) cod_ins_subst
  FROM dual
 WHERE false
