UPDATE telva_fis.historico_icms_doc
   SET id_entidade_emitente = :ID_ENTIDADE_EMITENTE, numero_documento = :NUMERO_DOCUMENTO, tipo = :TIPO,
       serie = :SERIE, subserie = :SUBSERIE, emissao = :EMISSAO, chave_acesso = :CHAVE_ACESSO, modelo = :MODELO
 WHERE id_historico_icms_doc = :OLD_ID_HISTORICO_ICMS_DOC
