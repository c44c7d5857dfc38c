/* The fiscal coupon the invoice refers to, under its first C110 line: the point of sale that
   the exit record names, unless it issues NFC-e. One execution
   serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(NULLIF(m.codigo, ''), '2D') cod_mod,
       substr(p.numero_serie, 1, 21) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       substr(ns.numero_cupom_fiscal, 1, 6) num_doc,
       to_char(ns.data_emissao_cupom_fiscal, 'DDMMYYYY') dt_doc,
       n.id_nota_fiscal
#include cupom_c114_da_saida
   AND NULLIF(ns.numero_cupom_fiscal, '') IS NOT NULL
   AND COALESCE(NULLIF(m.codigo, ''), '55') <> '65'
 ORDER BY n.id_nota_fiscal
