/* H010, one line per item of the inventory, with the period's end for H005 and the inventory's
   total. With :ultimo_processamento "N" (layout 002 always) the stock of the company's own
   warehouses at the base date, with "S" the inventory stored for the company, period and base
   date. An item held in several warehouses is one line: its summed quantity at its highest unit
   value, worth the quantity times that unit value truncated to the cent; a stored value is
   taken as stored. Every item is the company's own, under the fixed account 246. Before layout
   004 a product is "P" and its code: a stored bare product code takes its "P", so 0200 finds it.
   :seleciona comes back in every row as the initial state of layout 002's item selection, and
   "chave" names the row by its code, description and unit (unique by the grouping), so that
   the selection grid reads the rows in windows and keeps each row's tick whatever moves. */
WITH origem AS (
  SELECT s.cod_item, s.descricao, s.unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item
    FROM telva_fis.efd002_004_inventario_estoque(CAST(:leiaute AS varchar), :codigo_empresa, :data_base) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N' OR CAST(:leiaute AS varchar) = '002'
  UNION ALL
  SELECT CASE WHEN CAST(:leiaute AS varchar) < '004' AND i.cod_item !~ '^M[0-9]+$'
                   AND NOT EXISTS (SELECT 1 FROM telva_ven.produto p WHERE 'P' || p.codigo_produto = i.cod_item)
                   AND EXISTS (SELECT 1 FROM telva_ven.produto p WHERE p.codigo_produto = i.cod_item)
              THEN 'P' || i.cod_item ELSE i.cod_item END,
         i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
    FROM telva_fis.inventario_efd i
   WHERE CAST(:ultimo_processamento AS varchar) = 'S'
     AND CAST(:leiaute AS varchar) <> '002'
     AND i.empresa = CAST(:empresa AS varchar)
     AND i.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_final = date_trunc('day', CAST(:data_final AS timestamp))
     AND i.data_base = date_trunc('day', CAST(:data_base AS timestamp))
),
itens AS (
  SELECT o.cod_item, substr(o.descricao, 1, 200) descricao, trim(o.unid) unid, sum(o.qtd) quantidade,
         trunc(max(o.vl_unit), 6) vl_unit, sum(o.vl_item) vl_guardado
    FROM origem o
   GROUP BY o.cod_item, substr(o.descricao, 1, 200), trim(o.unid)
  HAVING sum(o.qtd) > 0
),
valores AS (
  SELECT i.*, COALESCE(i.vl_guardado, trunc(i.quantidade * i.vl_unit, 2)) valor_item
    FROM itens i
)
SELECT /*PRG# 8819*/ 'H010' reg,
       v.cod_item,
       v.unid,
       replace(telva_fis.efd_mascara(trunc(v.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       replace(telva_fis.efd_mascara(v.vl_unit, 'FM9999999999999990.000000', 9999999999999999.9999995), '.', ',') vl_unit,
       replace(telva_fis.efd_mascara(round(v.valor_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       '0' ind_prop,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) txt_compl,
       '246' cod_cta,
       v.valor_item,
       v.descricao,
       sum(v.valor_item) OVER () valor_total,
       replace(telva_fis.efd_mascara(round(sum(v.valor_item) OVER (), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inv,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_inv,
       CAST(:seleciona AS integer) seleciona,
       CAST(json_build_array(v.cod_item, v.descricao, v.unid) AS text) chave
  FROM valores v
 ORDER BY v.cod_item, v.descricao, v.unid
