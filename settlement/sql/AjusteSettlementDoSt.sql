SELECT id_apuracao_icms FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms_st = :ID_APURACAO_ICMS_ST
