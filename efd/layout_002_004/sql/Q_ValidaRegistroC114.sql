/* The invoice, when the fiscal coupon it refers to (telva_fis.efd_cupom_referenciado; no CF-e or
   NFC-e equipment) has no number or no date, for the inconsistency report (its C114 is not
   written). One execution serves a batch of invoices. */
SELECT /*PRG# 8819*/ k.id_nota_fiscal
  FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal)
  CROSS JOIN LATERAL telva_fis.efd_cupom_referenciado(k.id_nota_fiscal) c
 WHERE COALESCE(c.cod_mod, '55') NOT IN ('59', '65')
   AND (c.num_doc IS NULL OR c.dt_doc IS NULL)
 ORDER BY k.id_nota_fiscal
