-- For layouts 005 to 013: the end of the query's CTE itens, the rows of its CTE origem summed per
-- item and unit (no item without quantity), the CTE valores with each item's value (as stored,
-- else the quantity times the unit value, truncated to the cent), and H010 from REG to VL_ITEM.
    FROM origem o
   GROUP BY o.cod_item, o.descricao, trim(o.unid), o.tipo_material, o.codigo_material
  HAVING sum(o.qtd) > 0
),
valores AS (
  SELECT i.*, COALESCE(i.vl_guardado, trunc(i.qtd * trunc(i.vl_unit, 6), 2)) valor_item
    FROM itens i
)
SELECT /*PRG# 8819*/ 'H010' reg,
       v.cod_item,
       v.unid,
       replace(telva_fis.efd_mascara(v.qtd, 'FM9999999999990.000', 9999999999999.9995), '.', ',') qtd,
       replace(telva_fis.efd_mascara(v.vl_unit, 'FM9999999999990.000000', 9999999999999.9999995), '.', ',') vl_unit,
       replace(telva_fis.efd_mascara(round(v.valor_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
