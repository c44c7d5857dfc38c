INSERT INTO telva_fis.apuracao_difal_item (id_historico_icms, observacao, valor, id_apuracao_difal_item,
                                           id_apuracao_difal, codigo_ajuste)
VALUES (:Código, :Observação, :Valor, :ID_APURACAO_DIFAL_ITEM, :ID_APURACAO_DIFAL, :CODIGO_AJUSTE)
