/* H010, one line per item of the inventory, with the period's end for H005 and the inventory's
   total. With :ultimo_processamento "N" the stock of the company's warehouses at the base date
   (layout 007 valued by :custo, 005 and 006 by the product cost), with "S" the inventory stored
   for the company, period and base date. Every item is the company's own, with the fixed
   account 246. An item held in several warehouses is one line: its summed quantity at its
   highest unit value, whose value is the quantity times that unit value, truncated to the cent;
   a stored value is taken as stored. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, s.unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item, s.tipo_material,
         CAST(s.codigo_material AS varchar) codigo_material
    FROM telva_fis.inventario_estoque_005_007(
           :codigo_empresa, :data_base,
           CASE WHEN CAST(:leiaute AS varchar) = '007' THEN CAST(:custo AS numeric) END,
           CASE WHEN CAST(:leiaute AS varchar) = '007' THEN CAST(:sequencial_tabela_preco AS numeric) END) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item, substr(i.cod_item, 1, 1),
         CASE WHEN i.cod_item LIKE 'M%' THEN substr(i.cod_item, 2) ELSE i.cod_item END
    #include inventario_guardado_filtro
),
itens AS (
  SELECT o.cod_item, o.descricao, trim(o.unid) unid, o.tipo_material, o.codigo_material,
         sum(o.qtd) qtd, max(o.vl_unit) vl_unit, sum(o.vl_item) vl_guardado
#include inventario_h010_valores
       '0' ind_prop,
       ' ' cod_part,
       ' ' txt_compl,
       '246' cod_cta,
       v.valor_item,
       v.qtd quantidade,
       v.descricao,
       v.tipo_material,
       v.codigo_material,
       replace(telva_fis.efd_mascara(round(sum(v.valor_item) OVER (), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inv,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_inv,
       sum(v.valor_item) OVER () valor_total
  FROM valores v
 ORDER BY v.cod_item
