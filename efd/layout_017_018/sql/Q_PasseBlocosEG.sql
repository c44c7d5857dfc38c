/* What blocks E and G name that block 0 must list: the issuers and materials of the documents
   of the adjustment entries of the settlement (E113), and the supplier, item and unit of each
   invoice that acquired a CIAP good with movement in the period (G130, G140). */
SELECT /*PRG# 8819*/ d.id_entidade_emitente id_entidade, di.codigo_material, CAST(NULL AS varchar) codigo_produto,
       CAST(NULL AS varchar) unidade
  FROM telva_fis.historico_icms_doc d
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = d.id_apuracao_icms_item
  JOIN telva_fis.historico_icms_doc_itens di ON di.id_historico_icms_doc = d.id_historico_icms_doc
 WHERE i.id_apuracao_icms = :id_apuracao_icms
UNION
SELECT e.id_entidade, e.codigo_material,
       CASE WHEN e.codigo_material IS NULL THEN NULLIF(trim(e.codigo_produto), '') END,
       NULLIF(trim(e.unidade_medida), '')
  FROM (SELECT DISTINCT m.id_bem
          FROM telva_fis.efd_ciap_movimentos(:codigo_empresa, :data_inicial, :data_final) m
         WHERE m.tipo_mov <> 'BA') m
  JOIN telva_fis.bem b ON b.id_bem = m.id_bem
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
 WHERE e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
