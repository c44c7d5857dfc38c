SELECT origem FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms_item = :ID_APURACAO_ICMS_ITEM
