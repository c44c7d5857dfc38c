UPDATE telva_fis.apuracao_ipi_item SET id_historico_ipi = :Código, observacao = :Observação, valor = :Valor
 WHERE id_apuracao_ipi_item = :OLD_ID_APURACAO_IPI_ITEM
