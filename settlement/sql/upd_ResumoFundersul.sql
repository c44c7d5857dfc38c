UPDATE telva_fis.apuracao_icms_item SET data_vencimento = :DATA_VENCIMENTO WHERE id_apuracao_icms_item = :OLD_ID_APURACAO_ICMS_ITEM
