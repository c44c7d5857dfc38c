DELETE FROM telva_fis.apuracao_ipi_item WHERE id_apuracao_ipi_item = :OLD_ID_APURACAO_IPI_ITEM
