/* The row of a partial settlement (what still hangs from it goes with it). */
DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id_apuracao_icms
