DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :OLD_ID_APURACAO_ICMS
