/* The inventory rows to store for the company, period and base date: with :ultimo_processamento
   "N" the stock of the system at the base date in the company's own warehouses, with "S" the
   inventory stored. Grouped per item, description and unit, quantities above 0 only; the
   warehouse's owner is not kept with the items. */
SELECT /*PRG# 8819*/ 'H010' reg,
       g.cod_item,
       substr(g.descricao, 1, 200) descricao,
       g.unid,
       g.qtd,
       g.vl_unit,
       COALESCE(g.vl_item, round(g.qtd * g.vl_unit, 2)) vl_item,
       CAST(NULL AS numeric) ind_prop,
       CAST(NULL AS bigint) cod_part,
       CAST(NULL AS bigint) codigo_almoxarifado,
       g.quantidade,
       sum(COALESCE(g.vl_item, round(g.qtd * g.vl_unit, 2))) OVER () vl_inv,
       sum(COALESCE(g.vl_item, round(g.qtd * g.vl_unit, 2))) OVER () valor_total
  FROM (SELECT s.cod_item, substr(s.descricao, 1, 200) descricao, trim(s.unid) unid, trunc(sum(s.qtd), 3) qtd,
               sum(s.qtd) quantidade, trunc(max(s.vl_unit), 6) vl_unit, CAST(NULL AS numeric) vl_item
          FROM telva_fis.inventario_estoque_empresas(ARRAY[CAST(:codigo_empresa AS integer)],
                                                     CAST(:codigo_empresa AS numeric), :data_base, :custo,
                                                     :sequencial_tabela_preco, CAST(:situacao AS varchar)) s
         WHERE CAST(:ultimo_processamento AS varchar) = 'N'
         GROUP BY s.cod_item, substr(s.descricao, 1, 200), trim(s.unid)
        UNION ALL
        SELECT i.cod_item, substr(i.descricao, 1, 200), trim(i.unid), trunc(sum(i.qtd), 3), sum(i.qtd),
               trunc(max(i.vl_unit), 6), sum(i.vl_item)
          #include inventario_guardado_filtro
         GROUP BY i.cod_item, substr(i.descricao, 1, 200), trim(i.unid)) g
 WHERE g.qtd > 0
 ORDER BY g.cod_item
