/* The invoice, when the fiscal coupon it refers to (telva_fis.efd_cupom_referenciado; no CF-e or
   NFC-e equipment) has no number or no date, for the inconsistency report (its C114 is not
   written). */
SELECT /*PRG# 8819*/ c.id_nota_fiscal
  FROM telva_fis.efd_cupom_referenciado(:id_nota_fiscal) c
 WHERE COALESCE(c.cod_mod, '55') NOT IN ('59', '65')
   AND (c.num_doc IS NULL OR c.dt_doc IS NULL)
