/* The inventory rows to store, one per item: with :ultimo_processamento "N" the stock of the
   company's own warehouses at the base date (as Q_RegistroH005_H010 names and values it), with
   "S" the inventory stored for the company, period and base date. Only quantities above 0; the
   value of the stock is the quantity times the unit value, truncated to the cent. No warehouse,
   ownership or participant is stored. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, trim(s.unid) unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item
    FROM telva_fis.efd002_004_inventario_estoque(CAST(:leiaute AS varchar), :codigo_empresa, :data_base) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.descricao, trim(i.unid), i.qtd, i.vl_unit, i.vl_item
    #include inventario_guardado_filtro
),
grupos AS (
  SELECT o.cod_item, substr(o.descricao, 1, 200) descricao, o.unid, sum(o.qtd) quantidade,
         trunc(max(o.vl_unit), 6) vl_unit, sum(o.vl_item) vl_guardado
    FROM origem o
   GROUP BY o.cod_item, substr(o.descricao, 1, 200), o.unid
  HAVING sum(o.qtd) > 0
),
valores AS (
  SELECT g.*, COALESCE(g.vl_guardado, trunc(g.quantidade * g.vl_unit, 2)) valor_item
    FROM grupos g
)
SELECT /*PRG# 8819*/ 'H010' reg,
       v.cod_item,
       v.descricao,
#include inventario_h010_proprio
