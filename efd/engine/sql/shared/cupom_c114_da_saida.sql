-- The exit n of the batch with its exit record and the point of sale that record names, with
-- that equipment's document model, where C114 reads the coupon.
  FROM telva_nfe.nota_fiscal n
  JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
  JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND n.tipo_documento = 1
