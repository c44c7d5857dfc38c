-- The stock of block H of EFD layouts 005 to 007 at the base date, one row per material and
-- warehouse of the company: materials of families printed in the inventory, not of direct
-- application, whatever their situation. Products take the unit value of the valuation p_custo
-- (0 product cost, 1 average cost, 2 the price table, 3 the latest entry) rounded to 2 places;
-- with p_custo null (layouts 005 and 006) their product cost rounded to 6 places. Materials take
-- their average cost, else their market cost, rounded to 6 places, whatever the valuation.
CREATE OR REPLACE FUNCTION telva_fis.inventario_estoque_005_007(p_codigo_empresa numeric, p_data_base timestamp,
                                                                p_custo numeric, p_sequencial_tabela_preco numeric)
RETURNS TABLE (cod_item varchar, descricao varchar, unid varchar, qtd numeric, vl_unit numeric,
               codigo_almoxarifado numeric, tipo_material varchar, codigo_material numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE m.tipo_material WHEN 'P' THEN p.codigo_produto ELSE 'M' || m.codigo_material END::varchar,
         CASE m.tipo_material WHEN 'P' THEN p.descricao ELSE m.nome END::varchar,
         COALESCE(CASE m.tipo_material WHEN 'P' THEN p.unidade_medida END, m.unidade_medida)::varchar,
         telva_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, p_data_base),
         CASE
           WHEN m.tipo_material = 'P' AND p_custo IS NULL
             THEN round(COALESCE(pkg_custo_produto.custo_produto(p.codigo_produto, p_data_base, a.codigo_almoxarifado),
                                 0), 6)
           WHEN m.tipo_material = 'P' THEN round(COALESCE(CASE p_custo
                  WHEN 0 THEN pkg_custo_produto.custo_produto(p.codigo_produto, p_data_base, a.codigo_almoxarifado)
                  WHEN 1 THEN telva_mat.custo_medio(m.codigo_material, p_data_base, p_codigo_empresa)
                  WHEN 2 THEN pkg_ajuste_preco_item.preco_calculado_data(p_sequencial_tabela_preco, p.codigo_produto,
                                                                         p_data_base)
                  WHEN 3 THEN telva_mat.f_valor_ultima_entrada(m.codigo_material, p_data_base) END, 0), 2)
           ELSE round(COALESCE(NULLIF(telva_mat.custo_medio(m.codigo_material, p_data_base, a.codigo_empresa), 0),
                               m.custo_mercado, 0), 6)
         END,
         a.codigo_almoxarifado,
         CASE m.tipo_material WHEN 'P' THEN 'P' ELSE 'M' END::varchar,
         m.codigo_material
    FROM (SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e) s
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = s.codigo_material
    JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE a.codigo_empresa = p_codigo_empresa
     AND f.imprime_inventario = 1
     AND COALESCE(m.aplicacao_direta, 0) <> 1
     AND m.tipo_material IN ('P', 'M')
     AND (m.tipo_material = 'M' OR p.codigo_produto IS NOT NULL)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.inventario_estoque_005_007(numeric, timestamp, numeric, numeric) TO telva_user;
