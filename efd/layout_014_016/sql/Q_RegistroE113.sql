/* The documents of the E111 item, one line per material of each: the participant as 0150
   names it (none for models 63 and 65), the document's own model, the subseries only for the
   models without an electronic key, the item as 0200 names it (none for model 63). */
SELECT /*PRG# 8819*/ 'E113' reg,
       CASE WHEN m.codigo IN ('63', '65') OR d.id_entidade_emitente IS NULL THEN ' '
            ELSE CAST(d.id_entidade_emitente AS varchar) END cod_part,
       m.codigo cod_mod,
       COALESCE(NULLIF(trim(d.serie), ''), ' ') ser,
       CASE WHEN m.codigo IN ('55', '57', '63', '65', '67') THEN ' '
            ELSE COALESCE(NULLIF(trim(CAST(d.subserie AS varchar)), ''), ' ') END sub,
       CAST(d.numero_documento AS varchar) num_doc,
       to_char(d.emissao, 'ddmmyyyy') dt_doc,
       CASE WHEN m.codigo = '63' THEN ' ' ELSE telva_fis.efd_codigo_item(di.codigo_material, NULL) END cod_item,
       di.valor_ajuste vl_aj_item,
       COALESCE(NULLIF(trim(d.chave_acesso), ''), ' ') chv_doce
  FROM telva_fis.historico_icms_doc d
  JOIN telva_fis.historico_icms_doc_itens di ON di.id_historico_icms_doc = d.id_historico_icms_doc
  JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = d.modelo
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = d.id_apuracao_icms_item
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE d.id_apuracao_icms_item = :id_apuracao_icms_item
   AND NULLIF(i.origem, '') IS NOT NULL AND i.origem <> 'U' AND h.efd_gia = 1
 ORDER BY d.id_historico_icms_doc, di.id_doc_item
