/* The fiscal coupon the invoice refers to (telva_fis.efd_cupom_referenciado), when its number
   and date are known: the point of sale that its exit record names, unless that equipment issues
   CF-e or NFC-e (an equipment without model counts as 55); 20 characters of its serial number.
   One execution serves a batch of invoices, invoice by invoice, each invoice's coupons in the order
   the function gives them. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, '2D') cod_mod,
       NULLIF(substr(c.numero_serie, 1, 20), '') ecf_fab,
       NULLIF(substr(c.codigo_pdv, 1, 3), '') ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc,
       k.id_nota_fiscal
#include cupom_c114_referenciado
 ORDER BY k.id_nota_fiscal, c.ordinality
