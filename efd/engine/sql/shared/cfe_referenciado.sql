-- The CF-e (model 59) that the batch's exits n (:id_nota_fiscal) refer to through their exit record
-- ns of origin 'M', read by its key alone (ref), with its model m.
  CROSS JOIN LATERAL (SELECT r.modelo, r.chave_acesso, r.documento, r.data_emissao
                        FROM telva_nfe.nota_fiscal r
                       WHERE r.id_nota_fiscal = ns.id_nota_fiscal_referencia
                      OFFSET 0) ref
  JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(ref.modelo)
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND n.tipo_documento = 1
   AND ns.origem = 'M'
   AND m.codigo = '59'
 ORDER BY n.id_nota_fiscal
