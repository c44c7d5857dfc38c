/* The invoice, when the fiscal coupon it refers to has no number or no date, for the
   inconsistency report (its C114 is not written). */
SELECT /*PRG# 8819*/ c.id_nota_fiscal
  FROM telva_fis.efd004_cupom_referenciado(:id_nota_fiscal) c
 WHERE c.num_doc IS NULL
    OR c.dt_doc IS NULL
