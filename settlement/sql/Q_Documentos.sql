/* The documents of an adjustment entry. */
SELECT d.*, e.nome AS razao_social, m.descricao AS modelo_descricao,
       CASE d.tipo WHEN 'E' THEN 'Entrada' WHEN 'S' THEN 'Saída' END AS desc_tipo, m.codigo AS cod_modelo
  FROM telva_fis.historico_icms_doc d
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = d.id_entidade_emitente
  LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = d.modelo
 WHERE d.id_apuracao_icms_item = :ID_APURACAO_ICMS_ITEM
 ORDER BY d.id_historico_icms_doc
