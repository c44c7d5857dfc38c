DELETE FROM telva_fis.ressarcimento WHERE id_ressarcimento = :OLD_ID_RESSARCIMENTO
