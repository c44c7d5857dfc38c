/* H010, one line per item of the inventory with the base date and the inventory's total for
   H005: with :ultimo_processamento "N" the stock of the system at the base date in the
   warehouses of the layout's companies (016: of the company's CNPJ; 015 and 014: of the company
   alone, whose average cost then values the products), with "S" the inventory stored for the
   company, period and base date. Grouped per item, description, unit and kind; only quantities
   above 0. VL_ITEM is the stored value, else the quantity times the unit value, truncated to
   the cent; valor_item the same as a number, so that H005 is the sum of the H010 lines. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, s.unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item, s.ind_prop,
         CAST(s.cod_part AS varchar) cod_part, s.tipo_material, s.codigo_material
    FROM telva_fis.inventario_estoque_empresas(
           ARRAY(SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar))),
           CASE WHEN CAST(:leiaute AS varchar) < '016' THEN CAST(:codigo_empresa AS numeric) END,
           :data_base, :custo, :sequencial_tabela_preco, CAST(:situacao AS varchar)) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item, COALESCE(i.ind_prop, 0),
         NULLIF(trim(CAST(i.cod_part AS varchar)), ''), substr(i.cod_item, 1, 1),
         CASE WHEN i.cod_item ~ '^M[0-9]+$' THEN CAST(substr(i.cod_item, 2) AS numeric)
              WHEN i.cod_item ~ '^[0-9]+$' THEN CAST(i.cod_item AS numeric) END
    #include inventario_guardado_filtro
),
itens AS (
  SELECT o.cod_item, max(o.descricao) descricao, trim(o.unid) unid, sum(o.qtd) qtd, max(o.vl_unit) vl_unit,
         sum(o.vl_item) vl_guardado, min(o.ind_prop) ind_prop, min(o.cod_part) cod_part, o.tipo_material,
         o.codigo_material
    FROM origem o
   GROUP BY o.cod_item, o.descricao, trim(o.unid), o.tipo_material, o.codigo_material
),
valores AS (
  SELECT i.*,
         CASE WHEN CAST(:ultimo_processamento AS varchar) = 'S' AND i.vl_guardado IS NOT NULL THEN i.vl_guardado
              ELSE trunc(i.qtd * trunc(i.vl_unit, 6), 2) END valor_item
    FROM itens i
   WHERE i.qtd > 0
)
SELECT /*PRG# 8819*/ 'H010' reg,
       v.cod_item,
       v.unid,
       replace(telva_fis.efd_mascara(trunc(v.qtd, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       replace(telva_fis.efd_mascara(trunc(v.vl_unit, 6), 'FM9999999999999990.000000', 9999999999999999.9999995), '.', ',') vl_unit,
       replace(telva_fis.efd_mascara(v.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       v.ind_prop,
       CASE WHEN v.ind_prop = 0 THEN ' ' ELSE COALESCE(v.cod_part, ' ') END cod_part,
       ' ' txt_compl,
       COALESCE(CAST(:codigo_conta_contabil AS varchar), '246') cod_cta,
       replace(telva_fis.efd_mascara(v.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item_ir,
       v.valor_item,
       v.qtd quantidade,
       v.descricao,
       v.tipo_material,
       v.codigo_material,
       replace(telva_fis.efd_mascara(sum(v.valor_item) OVER (), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inv,
       to_char(CAST(:data_base AS timestamp), 'DDMMYYYY') dt_inv,
       sum(v.valor_item) OVER () valor_total
  FROM valores v
 ORDER BY v.cod_item, v.ind_prop, v.cod_part
