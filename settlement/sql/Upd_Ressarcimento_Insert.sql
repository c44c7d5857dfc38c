INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,
                                     data_inicial, data_final, valor, codigo_autorizacao)
VALUES (:ID_RESSARCIMENTO, :ID_APURACAO_ICMS_ITEM, :TIPO_TABELA, :IE, :NOTA_FISCAL, :DATA_INICIAL, :DATA_FINAL,
        :VALOR, :CODIGO_AUTORIZACAO)
