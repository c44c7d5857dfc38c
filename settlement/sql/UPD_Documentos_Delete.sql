DELETE FROM telva_fis.historico_icms_doc WHERE id_historico_icms_doc = :OLD_ID_HISTORICO_ICMS_DOC
