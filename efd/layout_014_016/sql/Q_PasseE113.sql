/* What E113 names that block 0 must list: the issuers (0150) and the materials (0200) of the
   documents of the settlement's adjustment entries, chosen as E113 chooses them (item origin not
   "U", history of the GIA); none of a model 63 or 65 document, which E113 names without them. */
SELECT /*PRG# 8819*/ DISTINCT
       CASE WHEN m.codigo IN ('63', '65') THEN NULL ELSE d.id_entidade_emitente END id_entidade,
       CASE WHEN m.codigo = '63' THEN NULL ELSE di.codigo_material END codigo_material,
       CAST(NULL AS varchar) codigo_produto, CAST(NULL AS varchar) unidade
  FROM telva_fis.historico_icms_doc d
  JOIN telva_fis.historico_icms_doc_itens di ON di.id_historico_icms_doc = d.id_historico_icms_doc
  JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = d.modelo
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = d.id_apuracao_icms_item
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE i.id_apuracao_icms = :id_apuracao_icms
   AND NULLIF(i.origem, '') IS NOT NULL AND i.origem <> 'U' AND h.efd_gia = 1
