UPDATE telva_fis.apuracao_difal_item
   SET id_apuracao_difal_item = :ID_APURACAO_DIFAL_ITEM, id_historico_icms = :Código, observacao = :Observação,
       valor = :Valor, codigo_ajuste = :CODIGO_AJUSTE
 WHERE id_apuracao_difal_item = :OLD_ID_APURACAO_DIFAL_ITEM
