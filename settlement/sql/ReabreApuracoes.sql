/* Opens the settlement and its partials again. */
UPDATE telva_fis.apuracao_icms SET usuario_fechamento = NULL, data_fechamento = NULL
 WHERE id_apuracao_icms IN (SELECT CAST(:ID_APURACAO_ICMS AS numeric)
                            UNION
                            SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                             WHERE r.id_apuracao_icms_principal = :ID_APURACAO_ICMS)
