-- The fiscal-printer coupons c of each invoice k of the batch (telva_fis.efd_cupom_referenciado)
-- that make a C114 line: not of an equipment of CF-e or NFC-e (one without model counts as 55),
-- with both number and date, which the guide requires (the inconsistency report names the
-- invoice of one without them).
  FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal)
  CROSS JOIN LATERAL telva_fis.efd_cupom_referenciado(k.id_nota_fiscal) WITH ORDINALITY c
 WHERE COALESCE(c.cod_mod, '55') NOT IN ('59', '65')
   AND c.num_doc IS NOT NULL
   AND c.dt_doc IS NOT NULL
