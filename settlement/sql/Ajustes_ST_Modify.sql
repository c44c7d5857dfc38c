UPDATE telva_fis.apuracao_icms_st_item
   SET id_historico_icms = :Código, observacao = :Observação, valor = :Valor, codigo_ajuste = :CODIGO_AJUSTE,
       id_apuracao_icms = :ID_APURACAO_ICMS, id_apuracao_icms_st = :ID_APURACAO_ICMS_ST
 WHERE id_apuracao_icms_st_item = :OLD_ID_APURACAO_ICMS_ST_ITEM
