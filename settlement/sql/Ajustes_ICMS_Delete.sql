DELETE FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms_item = :OLD_ID_APURACAO_ICMS_ITEM
