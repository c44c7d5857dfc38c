/* The fiscal coupon an exit refers to: its exit record's point of sale (entries and exits are
   numbered apart in the stock module, so only an exit has one), unless that one issues
   CF-e or NFC-e (a point of sale without model counts as 55). One execution serves a batch of
   documents, document by document. */
SELECT /*PRG# 8819*/ DISTINCT 'C114' reg,
       COALESCE(NULLIF(m.codigo, ''), ' ') cod_mod,
       COALESCE(NULLIF(substr(p.numero_serie, 1, 21), ''), ' ') ecf_fab,
       COALESCE(NULLIF(substr(p.codigo_pdv, 1, 3), ''), ' ') ecf_cx,
       COALESCE(NULLIF(substr(ns.numero_cupom_fiscal, 1, 6), ''), ' ') num_doc,
       COALESCE(to_char(ns.data_emissao_cupom_fiscal, 'DDMMYYYY'), ' ') dt_doc,
       n.id_nota_fiscal
#include cupom_c114_da_saida
   -- a CF-e or an NFC-e is no fiscal printer's coupon: C116 refers to the CF-e
   AND COALESCE(NULLIF(m.codigo, ''), '55') NOT IN ('59', '65')
 ORDER BY n.id_nota_fiscal
