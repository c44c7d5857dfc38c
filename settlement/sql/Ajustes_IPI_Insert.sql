INSERT INTO telva_fis.apuracao_ipi_item (id_historico_ipi, observacao, valor, id_apuracao_ipi_item, id_apuracao_ipi)
VALUES (:Código, :Observação, :Valor, :ID_APURACAO_IPI_ITEM, :ID_APURACAO_IPI)
