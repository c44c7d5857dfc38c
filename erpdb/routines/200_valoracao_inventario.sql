-- The stock and valuation functions that the inventory of block H calls, and the account
-- tree functions of register 0500. Each returns NULL where the ERP has no value; the callers
-- read NULL as 0.

CREATE SCHEMA IF NOT EXISTS pkg_custo_produto;
CREATE SCHEMA IF NOT EXISTS pkg_ajuste_preco_item;
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;
GRANT USAGE ON SCHEMA pkg_custo_produto, pkg_ajuste_preco_item, pkg_conta_contabil TO telva_user;

-- Quantity of a material in a warehouse at the end of a day.
CREATE OR REPLACE FUNCTION telva_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado numeric,
                                                                p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(e.quantidade), 0)
    FROM telva_mat.estoque e
   WHERE e.codigo_material = p_material AND e.codigo_almoxarifado = p_almoxarifado
     AND e.data_movimento < date_trunc('day', p_data) + INTERVAL '1 day'
$$;

-- Weighted average cost of the entries of a material up to a day, in the company's warehouses.
CREATE OR REPLACE FUNCTION telva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT sum(e.quantidade * e.custo_unitario) / NULLIF(sum(e.quantidade), 0)
    FROM telva_mat.estoque e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
   WHERE e.codigo_material = p_material AND a.codigo_empresa = p_empresa AND e.quantidade > 0
     AND e.custo_unitario IS NOT NULL
     AND e.data_movimento < date_trunc('day', p_data) + INTERVAL '1 day'
$$;

-- Unit cost of the latest entry of a material up to a day.
CREATE OR REPLACE FUNCTION telva_mat.f_valor_ultima_entrada(p_material numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT e.custo_unitario
    FROM telva_mat.estoque e
   WHERE e.codigo_material = p_material AND e.quantidade > 0 AND e.custo_unitario IS NOT NULL
     AND e.data_movimento < date_trunc('day', p_data) + INTERVAL '1 day'
   ORDER BY e.data_movimento DESC, e.id_estoque DESC
   LIMIT 1
$$;

-- Production cost of a product in force on a day (the warehouse plays no part here).
CREATE OR REPLACE FUNCTION pkg_custo_produto.custo_produto(p_produto varchar, p_data timestamp,
                                                           p_almoxarifado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.custo
    FROM telva_pcp.custo_produto c
   WHERE c.codigo_produto = p_produto AND c.data_custo < date_trunc('day', p_data) + INTERVAL '1 day'
   ORDER BY c.data_custo DESC
   LIMIT 1
$$;

-- Price of a product in a price table in force on a day.
CREATE OR REPLACE FUNCTION pkg_ajuste_preco_item.preco_calculado_data(p_sequencial_tabela_preco numeric,
                                                                      p_produto varchar, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT i.preco
    FROM telva_ven.item_tabela_preco i
   WHERE i.sequencial_tabela_preco = p_sequencial_tabela_preco AND i.codigo_produto = p_produto
     AND i.data_vigencia < date_trunc('day', p_data) + INTERVAL '1 day'
   ORDER BY i.data_vigencia DESC
   LIMIT 1
$$;

-- Accounts form a tree by their classification ("1.1.02.001"): the level is the number of
-- parts, and an account has children when another of its company extends its classification.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.nivel(p_classificacao varchar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NULLIF(p_classificacao, '') IS NULL THEN NULL
              ELSE array_length(string_to_array(p_classificacao, '.'), 1) END
$$;

CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_empresa numeric, p_classificacao varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM telva_fis.conta_contabil c
                            WHERE c.codigo_empresa = p_codigo_empresa
                              AND c.classificacao LIKE replace(replace(replace(p_classificacao, '\', '\\'), '%', '\%'), '_', '\_') || '.%')
              THEN 1 ELSE 0 END
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_custo_produto, pkg_ajuste_preco_item, pkg_conta_contabil TO telva_user;

-- The stock of the company group at the base date as the inventory counts it, one row per
-- material and warehouse with its unit value: materials of families printed in the inventory,
-- not of direct application, whose situation differs from p_situacao ("B" leaves the blocked
-- ones out, "T" none; a material without situation is never listed). Products take the unit
-- value of the valuation p_custo (0 product cost, 1 average cost, 2 the price table, 3 the
-- latest entry) rounded to 2 places; materials their average cost, else their market cost,
-- rounded to 6 places, whatever the valuation.
-- The warehouses are those of the companies p_empresas; the average cost of a product is the
-- one of p_empresa_custo, or of the warehouse's company when it is null.
CREATE OR REPLACE FUNCTION telva_fis.inventario_estoque_empresas(p_empresas integer[], p_empresa_custo numeric,
                                                                 p_data_base timestamp, p_custo numeric,
                                                                 p_sequencial_tabela_preco numeric, p_situacao varchar)
RETURNS TABLE (cod_item varchar, descricao varchar, unid varchar, qtd numeric, vl_unit numeric, ind_prop numeric,
               cod_part numeric, codigo_almoxarifado numeric, tipo_material varchar, codigo_material numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE m.tipo_material WHEN 'P' THEN p.codigo_produto ELSE 'M' || m.codigo_material END::varchar,
         CASE m.tipo_material WHEN 'P' THEN p.descricao ELSE m.nome END::varchar,
         COALESCE(CASE m.tipo_material WHEN 'P' THEN p.unidade_medida END, m.unidade_medida)::varchar,
         telva_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, p_data_base),
         CASE m.tipo_material
           WHEN 'P' THEN round(COALESCE(CASE p_custo
                  WHEN 0 THEN pkg_custo_produto.custo_produto(p.codigo_produto, p_data_base, a.codigo_almoxarifado)
                  WHEN 1 THEN telva_mat.custo_medio(m.codigo_material, p_data_base,
                                                    COALESCE(p_empresa_custo, a.codigo_empresa))
                  WHEN 2 THEN pkg_ajuste_preco_item.preco_calculado_data(p_sequencial_tabela_preco, p.codigo_produto,
                                                                         p_data_base)
                  WHEN 3 THEN telva_mat.f_valor_ultima_entrada(m.codigo_material, p_data_base) END, 0), 2)
           ELSE round(COALESCE(NULLIF(telva_mat.custo_medio(m.codigo_material, p_data_base, a.codigo_empresa), 0),
                               m.custo_mercado, 0), 6)
         END,
         COALESCE(a.terceiros, 0),
         a.id_entidade_relacionada,
         a.codigo_almoxarifado,
         CASE m.tipo_material WHEN 'P' THEN 'P' ELSE 'M' END::varchar,
         m.codigo_material
    FROM (SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e) s
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = s.codigo_material
    JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE a.codigo_empresa = ANY(p_empresas)
     AND f.imprime_inventario = 1
     AND COALESCE(m.aplicacao_direta, 0) <> 1
     AND NULLIF(m.situacao, '') <> p_situacao
     AND m.tipo_material IN ('P', 'M')
     AND (m.tipo_material = 'M' OR p.codigo_produto IS NOT NULL)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.inventario_estoque_empresas(integer[], numeric, timestamp, numeric, numeric,
                                                              varchar) TO telva_user;

-- The same over the warehouses of the companies of the settlement's company group.
CREATE OR REPLACE FUNCTION telva_fis.inventario_estoque(p_codigo_empresa numeric, p_data_base timestamp,
                                                        p_custo numeric, p_sequencial_tabela_preco numeric,
                                                        p_situacao varchar)
RETURNS TABLE (cod_item varchar, descricao varchar, unid varchar, qtd numeric, vl_unit numeric, ind_prop numeric,
               cod_part numeric, codigo_almoxarifado numeric, tipo_material varchar, codigo_material numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM telva_fis.inventario_estoque_empresas(
                  ARRAY(SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1)), NULL, p_data_base,
                  p_custo, p_sequencial_tabela_preco, p_situacao)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.inventario_estoque(numeric, timestamp, numeric, numeric, varchar) TO telva_user;
