/* The inventory rows to store: with :ultimo_processamento "N" the stock of the system at the
   base date (telva_fis.inventario_estoque), with "S" the inventory stored for the company,
   period and base date. Grouped per item, unit, warehouse, ownership and participant; only
   quantities above 0. */
SELECT /*PRG# 8819*/ g.cod_item,
       substr(g.descricao, 1, 200) descricao,
       g.unid,
       g.qtd,
       g.vl_unit,
       COALESCE(g.vl_item, round(g.qtd * g.vl_unit, 2)) vl_item,
       g.ind_prop,
       CAST(g.cod_part AS bigint) cod_part,
       CAST(CASE WHEN g.cod_part IS NOT NULL THEN g.codigo_almoxarifado END AS bigint) codigo_almoxarifado
  FROM (SELECT s.cod_item, max(s.descricao) descricao, s.unid, trunc(sum(s.qtd), 3) qtd,
               trunc(max(s.vl_unit), 6) vl_unit, CAST(NULL AS numeric) vl_item, s.ind_prop, s.cod_part,
               s.codigo_almoxarifado
          FROM telva_fis.inventario_estoque(:codigo_empresa, :data_base, :custo, :sequencial_tabela_preco,
                                            CAST(:situacao AS varchar)) s
         WHERE CAST(:ultimo_processamento AS varchar) = 'N'
         GROUP BY s.cod_item, s.unid, s.codigo_almoxarifado, s.ind_prop, s.cod_part
#include inventario_guardado
