UPDATE telva_fis.historico_icms_doc_itens SET codigo_material = :CODIGO_MATERIAL, valor_ajuste = :VALOR_AJUSTE
 WHERE id_doc_item = :OLD_ID_DOC_ITEM
