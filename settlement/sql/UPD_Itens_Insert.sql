INSERT INTO telva_fis.historico_icms_doc_itens (id_doc_item, id_historico_icms_doc, codigo_material, valor_ajuste)
VALUES (:ID_DOC_ITEM, :ID_HISTORICO_ICMS_DOC, :CODIGO_MATERIAL, :VALOR_AJUSTE)
