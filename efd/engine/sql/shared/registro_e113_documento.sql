-- E113 from COD_PART to COD_ITEM of the document d of an adjustment entry, its model m and its
-- item di: the participant as 0150 names it (none for models 63 and 65), the subseries only for
-- the models without an electronic key, the item as 0200 names it (none for model 63).
       CASE WHEN m.codigo IN ('63', '65') OR d.id_entidade_emitente IS NULL THEN ' '
            ELSE CAST(d.id_entidade_emitente AS varchar) END cod_part,
       m.codigo cod_mod,
       COALESCE(NULLIF(trim(d.serie), ''), ' ') ser,
       CASE WHEN m.codigo IN ('55', '57', '63', '65', '67') THEN ' '
            ELSE COALESCE(NULLIF(trim(CAST(d.subserie AS varchar)), ''), ' ') END sub,
       CAST(d.numero_documento AS varchar) num_doc,
       to_char(d.emissao, 'DDMMYYYY') dt_doc,
       CASE WHEN m.codigo = '63' THEN ' ' ELSE telva_fis.efd_codigo_item(di.codigo_material, NULL) END cod_item,
