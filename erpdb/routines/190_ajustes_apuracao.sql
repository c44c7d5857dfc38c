-- The adjustment pages store documents, their items and additional information of an entry.
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.historico_icms_doc, telva_fis.historico_icms_doc_itens,
  telva_fis.historico_icms_inf_adicionais, telva_fis.ressarcimento TO telva_user;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_hist_icms_docs, telva_fis.sq_hist_icms_doc_itens,
  telva_fis.sq_hist_icms_inf_adicional TO telva_user;

-- The reimbursement rows of an entry carry their period (GIA table Q26) and take their keys
-- from a sequence of their own.
ALTER TABLE telva_fis.ressarcimento ADD COLUMN IF NOT EXISTS data_inicial timestamp(0);
ALTER TABLE telva_fis.ressarcimento ADD COLUMN IF NOT EXISTS data_final timestamp(0);
CREATE SEQUENCE IF NOT EXISTS telva_fis.sq_ressarcimento START WITH 1000;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_ressarcimento TO telva_user;
