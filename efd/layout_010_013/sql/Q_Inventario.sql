/* The inventory rows to store: with :ultimo_processamento "N" the stock of the company's own
   warehouses at the base date, with "S" the inventory stored for the company, period and base
   date. Layout 013 keeps one row per item and warehouse, with its ownership and participant;
   the earlier layouts one row per item, without them. Only quantities above 0. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, trim(s.unid) unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item,
         s.ind_prop, s.cod_part, s.codigo_almoxarifado
    FROM telva_fis.inventario_estoque_empresas(ARRAY[CAST(:codigo_empresa AS integer)], :codigo_empresa, :data_base,
                                               :custo, :sequencial_tabela_preco, CAST(:situacao AS varchar)) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.descricao, trim(i.unid), i.qtd, i.vl_unit, i.vl_item, i.ind_prop,
         CAST(NULLIF(trim(i.cod_part), '') AS numeric), CAST(NULLIF(trim(i.codigo_almoxarifado), '') AS numeric)
    #include inventario_guardado_filtro
),
grupos AS (
  SELECT o.cod_item, o.descricao, o.unid, trunc(sum(o.qtd), 3) qtd, trunc(max(o.vl_unit), 6) vl_unit,
         sum(o.vl_item) vl_guardado,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.ind_prop END ind_prop,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.cod_part END cod_part,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.codigo_almoxarifado END codigo_almoxarifado
    FROM origem o
   GROUP BY o.cod_item, o.descricao, o.unid,
            CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.ind_prop END,
            CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.cod_part END,
            CASE WHEN CAST(:leiaute AS varchar) = '013' THEN o.codigo_almoxarifado END
  HAVING sum(o.qtd) > 0
)
SELECT /*PRG# 8819*/ 'H010' reg,
       g.cod_item,
       substr(g.descricao, 1, 200) descricao,
       g.unid,
       g.qtd,
       g.vl_unit,
       COALESCE(g.vl_guardado, round(g.qtd * g.vl_unit, 2)) vl_item,
       COALESCE(g.vl_guardado, round(g.qtd * g.vl_unit, 2)) valor_item,
       g.qtd quantidade,
       CAST(g.codigo_almoxarifado AS bigint) codigo_almoxarifado,
       g.ind_prop,
       CAST(g.cod_part AS bigint) cod_part,
       sum(COALESCE(g.vl_guardado, round(g.qtd * g.vl_unit, 2))) OVER () vl_inv,
       sum(COALESCE(g.vl_guardado, round(g.qtd * g.vl_unit, 2))) OVER () valor_total
  FROM grupos g
 ORDER BY g.cod_item, g.codigo_almoxarifado
