INSERT INTO telva_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, tipo, numero_documento,
                                          id_entidade_emitente, modelo, serie, subserie, emissao, chave_acesso)
VALUES (:ID_HISTORICO_ICMS_DOC, :ID_APURACAO_ICMS_ITEM, :TIPO, :NUMERO_DOCUMENTO, :ID_ENTIDADE_EMITENTE, :MODELO,
        :SERIE, :SUBSERIE, :EMISSAO, :CHAVE_ACESSO)
