/* The inventory of block H: with :ultimo_processamento "N" the stock of the system at the base
   date in the company's warehouses, with "S" the inventory stored for the company, period and
   base date. Grouped per item (code, description, unit, type, material), quantities above 0,
   by item code. The owner of an item is the lowest flag of its warehouses, its participant the
   lowest related entity unless one of them is the company's own; the stored inventory keeps no
   owner, and layout 008 declares no other, so both are the company's own (IND_PROP 0). VL_ITEM_IR repeats VL_ITEM; the columns after it feed the pass
   of the run and H005. */
SELECT /*PRG# 8819*/ 'H010' reg,
       g.cod_item,
       g.unid,
       replace(telva_fis.efd_mascara(trunc(g.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       replace(telva_fis.efd_mascara(g.vl_unit, 'FM9999999999999990.000000', 9999999999999999.9999995), '.', ',') vl_unit,
       replace(telva_fis.efd_mascara(g.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       CASE WHEN CAST(:leiaute AS varchar) = '008' OR g.estoque_guardado THEN '0'
            ELSE CAST(g.ind_prop AS varchar) END ind_prop,
       CASE WHEN CAST(:leiaute AS varchar) = '008' OR g.proprio THEN ' ' ELSE COALESCE(g.cod_part, ' ') END cod_part,
       ' ' txt_compl,
       COALESCE(CAST(:codigo_conta_contabil AS varchar), '246') cod_cta,
       replace(telva_fis.efd_mascara(g.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item_ir,
       g.valor_item,
       g.quantidade,
       g.descricao,
       g.tipo_material,
       g.codigo_material,
       replace(telva_fis.efd_mascara(sum(g.valor_item) OVER (), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inv,
       to_char(CASE WHEN CAST(:leiaute AS varchar) = '008' THEN CAST(:data_final AS timestamp)
                    ELSE CAST(:data_base AS timestamp) END, 'DDMMYYYY') dt_inv,
       sum(g.valor_item) OVER () valor_total
  FROM (SELECT s.cod_item, s.unid, s.descricao, s.tipo_material, s.codigo_material, s.quantidade, s.vl_unit,
               CASE WHEN s.estoque_guardado THEN COALESCE(s.vl_item, trunc(trunc(s.quantidade, 3) * s.vl_unit, 2))
                    ELSE trunc(trunc(s.quantidade, 3) * s.vl_unit, 2) END valor_item,
               s.ind_prop, s.proprio, s.cod_part, s.estoque_guardado
          FROM (SELECT e.cod_item, trim(e.unid) unid, e.descricao, e.tipo_material, e.codigo_material,
                       sum(e.qtd) quantidade, trunc(max(e.vl_unit), 6) vl_unit, CAST(NULL AS numeric) vl_item,
                       min(e.ind_prop) ind_prop, bool_or(e.ind_prop = 0) proprio,
                       min(CAST(e.cod_part AS varchar)) cod_part, false estoque_guardado
                  FROM telva_fis.inventario_estoque_empresas(ARRAY[CAST(:codigo_empresa AS integer)],
                                                             CAST(:codigo_empresa AS numeric), :data_base, :custo,
                                                             :sequencial_tabela_preco, CAST(:situacao AS varchar)) e
                 WHERE CAST(:ultimo_processamento AS varchar) = 'N'
                 GROUP BY e.cod_item, trim(e.unid), e.descricao, e.tipo_material, e.codigo_material
                UNION ALL
                SELECT i.cod_item, trim(i.unid), i.descricao,
                       CASE WHEN i.cod_item LIKE 'M%' THEN 'M' ELSE 'P' END,
                       CASE WHEN i.cod_item LIKE 'M%' THEN CAST(NULLIF(telva.so_numero(i.cod_item), '') AS numeric) END,
                       sum(i.qtd), trunc(max(i.vl_unit), 6), sum(i.vl_item), 0, true, NULL, true
                  #include inventario_guardado_filtro
                 GROUP BY i.cod_item, trim(i.unid), i.descricao) s
         WHERE s.quantidade > 0) g
 ORDER BY g.cod_item, g.ind_prop, g.cod_part
