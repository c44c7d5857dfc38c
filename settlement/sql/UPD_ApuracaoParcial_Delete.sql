/* A deleted partial settlement row (its dependents went before it). */
DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :OLD_id_apuracao_icms
