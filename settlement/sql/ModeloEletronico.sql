SELECT eletronico FROM telva_fis.modelo_documento_efd WHERE id_modelo_documento_efd = :CODIGO
