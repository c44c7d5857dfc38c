-- The end of the inventory's union g: the inventory stored for the company, period and base date
-- (:ultimo_processamento 'S'), per item, unit, warehouse, ownership and participant; then the items
-- with a quantity, by item, ownership, participant and warehouse.
        UNION ALL
        SELECT i.cod_item, max(i.descricao), i.unid, trunc(sum(i.qtd), 3), trunc(max(i.vl_unit), 6), sum(i.vl_item),
               COALESCE(i.ind_prop, 0), CAST(NULLIF(i.cod_part, '') AS numeric), CAST(NULLIF(i.codigo_almoxarifado, '') AS numeric)
          #include inventario_guardado_filtro
         GROUP BY i.cod_item, i.unid, i.codigo_almoxarifado, COALESCE(i.ind_prop, 0), i.cod_part) g
 WHERE g.qtd > 0
 ORDER BY g.cod_item, g.ind_prop, g.cod_part, g.codigo_almoxarifado
