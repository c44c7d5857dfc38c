-- The SAT equipment of a CF-e s of the fiscal views (NR_SAT of C800 is its serial): the coupon
-- of the CF-e's exit record, by the record's note number, and the point of sale of the coupon.
LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = s.sequencial_nota
LEFT JOIN telva_pdv.cupom cu ON cu.id_cupom = ns.id_cupom
LEFT JOIN telva_fin.pdv p ON p.sequencial_pdv = cu.sequencial_pdv
