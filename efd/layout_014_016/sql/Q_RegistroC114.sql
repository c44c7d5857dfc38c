/* The fiscal coupon the exit refers to, under each C110 line: the point of sale of the exit note,
   unless it issues CF-e or NFC-e (an equipment without model counts as 55). One execution serves a batch
   of documents, document by document. */
SELECT DISTINCT /*PRG# 8819*/ 'C114' reg,
       COALESCE(NULLIF(m.codigo, ''), ' ') cod_mod,
       substr(p.numero_serie, 1, 21) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       substr(ns.numero_cupom_fiscal, 1, 6) num_doc,
       to_char(ns.data_emissao_cupom_fiscal, 'DDMMYYYY') dt_doc,
       n.id_nota_fiscal
#include cupom_c114_da_saida
   -- a CF-e or an NFC-e is no fiscal printer's coupon: C116 refers to the CF-e
   AND COALESCE(NULLIF(m.codigo, ''), '55') NOT IN ('59', '65')
 ORDER BY n.id_nota_fiscal, 5, 6
