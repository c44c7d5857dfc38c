-- The joins of K220's CTE itens from the query's CTE reclassificacoes r: each side's product (po,
-- pd), material (mo, the origin's required, md) and EFD item type (tio, tid), and the two types.
         -- a destination product without material is typed as 0200 types it
         tio.codigo_tipo_efd tipo_ori,
         COALESCE(NULLIF(tid.codigo_tipo_efd, ''), CASE WHEN r.tipo_material = 'P' THEN '04' END) tipo_dest
    FROM reclassificacoes r
    LEFT JOIN telva_ven.produto po ON r.tipo_material = 'P' AND po.codigo_produto = r.item_ori
    LEFT JOIN telva_ven.produto pd ON r.tipo_material = 'P' AND pd.codigo_produto = r.item_dest
    JOIN telva_mat.material mo
      ON mo.codigo_material = CASE WHEN r.tipo_material = 'M' THEN CAST(r.item_ori AS numeric) ELSE po.codigo_material END
    LEFT JOIN telva_mat.material md
      ON md.codigo_material = CASE WHEN r.tipo_material = 'M' THEN CAST(r.item_dest AS numeric) ELSE pd.codigo_material END
    JOIN telva_mat.tipo_item tio ON tio.codigo_tipo_item = mo.codigo_tipo_item
    LEFT JOIN telva_mat.tipo_item tid ON tid.codigo_tipo_item = md.codigo_tipo_item
