/* The fiscal coupon the invoice refers to (telva_fis.efd_cupom_referenciado), under its first C110
   line: the point of sale that the exit record names, unless it issues CF-e or NFC-e (C114 takes
   the fiscal-printer models only; an equipment without model counts as 55), with the coupon's
   number and date; a coupon without them is left out (the inconsistency report names its
   invoice). One execution serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, '2D') cod_mod,
       substr(c.numero_serie, 1, 21) ecf_fab,
       substr(c.codigo_pdv, 1, 3) ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc,
       k.id_nota_fiscal
#include cupom_c114_referenciado
 ORDER BY k.id_nota_fiscal, c.ordinality
