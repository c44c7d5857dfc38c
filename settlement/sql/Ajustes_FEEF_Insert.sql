INSERT INTO telva_fis.apuracao_icms_item (id_historico_icms, observacao, valor, id_apuracao_icms_item, origem,
                                          id_apuracao_icms, codigo_ajuste)
VALUES (:Código, :Observação, :Valor, :ID_APURACAO_ICMS_ITEM, 'F', :ID_APURACAO_ICMS, :CODIGO_AJUSTE)
