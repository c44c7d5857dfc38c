/* Opens the IPI rows of the settlement and of its partials again. */
UPDATE telva_fis.apuracao_ipi SET usuario_fechamento = NULL, data_fechamento = NULL
 WHERE id_apuracao_ipi IN (SELECT CAST(:ID_APURACAO_IPI AS numeric)
                           UNION
                           SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                            WHERE r.id_apuracao_icms_principal = :ID_APURACAO_IPI)
