/* The fiscal coupon the document refers to (telva_fis.efd_cupom_referenciado): the point of sale
   its exit record names (only an exit has one), unless that equipment issues CF-e or NFC-e (one
   without model counts as 55 there, and is written as the fiscal printer it is, 2D, as COD_MOD is
   required), with the coupon's number and date; a coupon without them is left out (the
   inconsistency report names its document). One execution serves a batch of documents, document
   by document. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, '2D') cod_mod,
       COALESCE(NULLIF(substr(c.numero_serie, 1, 21), ''), ' ') ecf_fab,
       COALESCE(NULLIF(substr(c.codigo_pdv, 1, 3), ''), ' ') ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc,
       k.id_nota_fiscal
#include cupom_c114_referenciado
 ORDER BY k.id_nota_fiscal, c.ordinality
