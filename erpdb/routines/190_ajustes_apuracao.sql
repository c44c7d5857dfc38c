-- The adjustment pages store documents, their items and additional information of an entry.
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.historico_icms_doc, telva_fis.historico_icms_doc_itens,
  telva_fis.historico_icms_inf_adicionais, telva_fis.ressarcimento TO telva_user;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_hist_icms_docs, telva_fis.sq_hist_icms_doc_itens,
  telva_fis.sq_hist_icms_inf_adicional TO telva_user;
