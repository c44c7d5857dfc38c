SELECT m.id_modelo_documento_efd AS "Id.", m.codigo AS "Código", m.descricao AS "Descrição"
  FROM telva_fis.modelo_documento_efd m
