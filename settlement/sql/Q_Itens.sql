/* The materials of an adjustment document. */
SELECT i.id_doc_item, i.id_historico_icms_doc, i.codigo_material, i.valor_ajuste,
       (SELECT m.nome FROM telva_mat.material m WHERE m.codigo_material = i.codigo_material) AS nome_material
  FROM telva_fis.historico_icms_doc_itens i
 WHERE i.id_historico_icms_doc = :ID_HISTORICO_ICMS_DOC
 ORDER BY i.id_doc_item
