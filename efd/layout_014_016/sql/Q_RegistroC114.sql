/* The fiscal coupon the exit refers to (telva_fis.efd_cupom_referenciado), under each C110 line:
   the point of sale of the exit note, unless it issues CF-e or NFC-e (an equipment without model
   counts as 55 there, and is written as the fiscal printer it is, 2D, as COD_MOD is required),
   with the coupon's number and date; a coupon without them is left out (the inconsistency report
   names its document). One execution serves a batch of documents, document by document. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, '2D') cod_mod,
       substr(c.numero_serie, 1, 21) ecf_fab,
       substr(c.codigo_pdv, 1, 3) ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc,
       k.id_nota_fiscal
#include cupom_c114_referenciado
 ORDER BY k.id_nota_fiscal, 5, 6
