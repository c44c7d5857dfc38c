/* H010, one line per item of the inventory at the base date, with the base date and the
   inventory's total for H005. With :ultimo_processamento "N" the stock of the company's own
   warehouses at the base date, with "S" the inventory stored for the company, period and base
   date (up to layout 012 kept without warehouse, ownership or participant, so the company's own,
   as is a row added in the editor). An item held in
   several warehouses is one line: its summed quantity at its highest unit value, its lowest
   ownership, and no participant when any of it is the company's own. The stock's value is the
   quantity times the unit value, truncated to the cent; a stored value is taken as stored. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, s.unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item, s.ind_prop,
         CAST(s.cod_part AS varchar) cod_part, s.tipo_material, CAST(s.codigo_material AS varchar) codigo_material
    FROM telva_fis.inventario_estoque_empresas(ARRAY[CAST(:codigo_empresa AS integer)], :codigo_empresa, :data_base,
                                               :custo, :sequencial_tabela_preco, CAST(:situacao AS varchar)) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN COALESCE(i.ind_prop, 0) ELSE 0 END,
         CASE WHEN CAST(:leiaute AS varchar) = '013' THEN NULLIF(trim(i.cod_part), '') END,
         substr(i.cod_item, 1, 1),
         CASE WHEN i.cod_item LIKE 'M%' THEN substr(i.cod_item, 2) ELSE i.cod_item END
    #include inventario_guardado_filtro
),
itens AS (
  SELECT o.cod_item, o.descricao, trim(o.unid) unid, o.tipo_material, o.codigo_material,
         sum(o.qtd) qtd, max(o.vl_unit) vl_unit, sum(o.vl_item) vl_guardado, min(o.ind_prop) ind_prop,
         min(CASE WHEN o.ind_prop = 0 THEN ' ' ELSE o.cod_part END) cod_part
#include inventario_h010_valores
       CAST(v.ind_prop AS varchar) ind_prop,
       COALESCE(v.cod_part, ' ') cod_part,
       ' ' txt_compl,
       COALESCE(CAST(:codigo_conta_contabil AS varchar), '246') cod_cta,
       replace(telva_fis.efd_mascara(round(v.valor_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item_ir,
       v.valor_item,
       v.qtd quantidade,
       v.descricao,
       v.tipo_material,
       v.codigo_material,
       replace(telva_fis.efd_mascara(round(sum(v.valor_item) OVER (), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inv,
       to_char(CAST(:data_base AS timestamp), 'DDMMYYYY') dt_inv,
       sum(v.valor_item) OVER () valor_total
  FROM valores v
 ORDER BY v.cod_item, v.ind_prop, v.cod_part
