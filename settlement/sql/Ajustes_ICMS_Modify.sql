UPDATE telva_fis.apuracao_icms_item
   SET id_apuracao_icms_item = :ID_APURACAO_ICMS_ITEM, id_historico_icms = :Código, observacao = :Observação,
       valor = :Valor, codigo_ajuste = :CODIGO_AJUSTE
 WHERE id_apuracao_icms_item = :OLD_ID_APURACAO_ICMS_ITEM
