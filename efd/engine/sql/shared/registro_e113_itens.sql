-- E113's CHV_DOCE and the documents d of the E111 entry :id_apuracao_icms_item with their items di
-- and models m, when the entry has an origin other than 'U' and its history goes to the EFD.
       COALESCE(NULLIF(trim(d.chave_acesso), ''), ' ') chv_doce
  FROM telva_fis.historico_icms_doc d
  JOIN telva_fis.historico_icms_doc_itens di ON di.id_historico_icms_doc = d.id_historico_icms_doc
  JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = d.modelo
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = d.id_apuracao_icms_item
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE d.id_apuracao_icms_item = :id_apuracao_icms_item
   AND NULLIF(i.origem, '') IS NOT NULL AND i.origem <> 'U' AND h.efd_gia = 1
