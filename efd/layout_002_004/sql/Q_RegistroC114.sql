/* The fiscal coupon the invoice refers to (telva_fis.efd004_cupom_referenciado), when its number
   and date are known. */
SELECT /*PRG# 8819*/ 'C114' reg, c.cod_mod, c.ecf_fab, c.ecf_cx, c.num_doc, c.dt_doc
  FROM telva_fis.efd004_cupom_referenciado(:id_nota_fiscal) c
 WHERE c.num_doc IS NOT NULL
   AND c.dt_doc IS NOT NULL
