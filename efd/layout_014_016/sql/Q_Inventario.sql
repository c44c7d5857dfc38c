/* The inventory rows to store: with :ultimo_processamento "N" the stock of the system at the base
   date in the warehouses of the file's companies (016: of the company's CNPJ; 015 and 014: of the
   company alone, whose average cost then values the products), with "S" the inventory stored for
   the company, period and base date. Grouped per item, unit, ownership, participant and the
   warehouse of a participant (own warehouses together); only quantities above 0. */
SELECT /*PRG# 8819*/ g.cod_item,
       substr(g.descricao, 1, 200) descricao,
       g.unid,
       g.qtd,
       g.vl_unit,
       COALESCE(g.vl_item, round(g.qtd * g.vl_unit, 2)) vl_item,
       g.ind_prop,
       CAST(g.cod_part AS bigint) cod_part,
       CAST(NULLIF(g.codigo_almoxarifado, 0) AS bigint) codigo_almoxarifado
  FROM (SELECT s.cod_item, max(s.descricao) descricao, s.unid, trunc(sum(s.qtd), 3) qtd,
               trunc(max(s.vl_unit), 6) vl_unit, CAST(NULL AS numeric) vl_item, s.ind_prop, s.cod_part,
               CASE WHEN s.cod_part IS NOT NULL THEN s.codigo_almoxarifado ELSE 0 END codigo_almoxarifado
          FROM telva_fis.inventario_estoque_empresas(
                 ARRAY(SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar))),
                 CASE WHEN CAST(:leiaute AS varchar) < '016' THEN CAST(:codigo_empresa AS numeric) END,
                 :data_base, :custo, :sequencial_tabela_preco, CAST(:situacao AS varchar)) s
         WHERE CAST(:ultimo_processamento AS varchar) = 'N'
         GROUP BY s.cod_item, s.unid, CASE WHEN s.cod_part IS NOT NULL THEN s.codigo_almoxarifado ELSE 0 END, s.ind_prop,
                  s.cod_part
#include inventario_guardado
