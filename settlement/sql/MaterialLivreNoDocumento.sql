/* A material not blocked that is not yet an item of the document. */
SELECT m.codigo_material, m.nome FROM telva_mat.material m
 WHERE m.codigo_material = :CODIGO_MATERIAL AND COALESCE(m.situacao, 'A') <> 'B'
   AND NOT EXISTS (SELECT 1 FROM telva_fis.historico_icms_doc_itens i
                    WHERE i.id_historico_icms_doc = :ID_HISTORICO_ICMS_DOC AND i.codigo_material = m.codigo_material)
