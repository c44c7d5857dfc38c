-- C114 of the layouts that write a coupon's fields as they are, model 2D where its equipment has
-- none: the query whole, each invoice's coupons in the order telva_fis.efd_cupom_referenciado
-- gives them.
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, '2D') cod_mod,
       substr(c.numero_serie, 1, 21) ecf_fab,
       substr(c.codigo_pdv, 1, 3) ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc,
       k.id_nota_fiscal
#include cupom_c114_referenciado
 ORDER BY k.id_nota_fiscal, c.ordinality
