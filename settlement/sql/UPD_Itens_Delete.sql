DELETE FROM telva_fis.historico_icms_doc_itens WHERE id_doc_item = :OLD_ID_DOC_ITEM
