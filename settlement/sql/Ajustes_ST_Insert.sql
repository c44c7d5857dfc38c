INSERT INTO telva_fis.apuracao_icms_st_item (id_historico_icms, observacao, valor, id_apuracao_icms_st_item,
                                             id_apuracao_icms_st, id_apuracao_icms, codigo_ajuste)
VALUES (:Código, :Observação, :Valor, :ID_APURACAO_ICMS_ST_ITEM, :ID_APURACAO_ICMS_ST, :ID_APURACAO_ICMS,
        :CODIGO_AJUSTE)
