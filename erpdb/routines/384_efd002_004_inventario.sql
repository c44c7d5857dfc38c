-- The stock of block H of EFD layouts 002 to 004 at the base date, one row per item and
-- warehouse of the company's own warehouses: materials of families printed in the inventory,
-- not of direct application, whatever their situation (a material without one included).
-- A product is named by the principal product of its material and valued at its product cost;
-- a material by "M" and its code, valued at its average cost, else its market cost; both rounded
-- to 6 places, 0 when there is none. Layout 004 lists the products of materials of type "P" by
-- their bare code and the materials of type "M"; layouts 002 and 003 look at no type and name the
-- product "P" and its code, so a material with a principal product is listed under both codes.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_inventario_estoque(p_leiaute varchar, p_codigo_empresa numeric,
                                                                   p_data_base timestamp)
RETURNS TABLE (cod_item varchar, descricao varchar, unid varchar, qtd numeric, vl_unit numeric,
               codigo_almoxarifado numeric)
LANGUAGE sql STABLE AS $$
  WITH posicoes AS (
    SELECT m.*, a.codigo_almoxarifado almoxarifado, a.codigo_empresa empresa_almoxarifado,
           telva_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, p_data_base) quantidade
      FROM (SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e) s
      JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
      JOIN telva_mat.material m ON m.codigo_material = s.codigo_material
      JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
     WHERE a.codigo_empresa = p_codigo_empresa
       AND f.imprime_inventario = 1
       AND COALESCE(m.aplicacao_direta, 0) <> 1
  )
  SELECT CAST(CASE WHEN p_leiaute < '004' THEN 'P' || p.codigo_produto ELSE p.codigo_produto END AS varchar),
         CAST(p.descricao AS varchar),
         CAST(COALESCE(o.unidade_medida, p.unidade_medida) AS varchar),
         o.quantidade,
         round(COALESCE(pkg_custo_produto.custo_produto(p.codigo_produto, p_data_base, o.almoxarifado), 0), 6),
         o.almoxarifado
    FROM posicoes o
    JOIN telva_ven.produto p ON p.codigo_produto = o.codigo_produto
   WHERE p_leiaute < '004' OR o.tipo_material = 'P'
  UNION ALL
  SELECT CAST('M' || CAST(o.codigo_material AS varchar) AS varchar),
         CAST(o.nome AS varchar),
         CAST(o.unidade_medida AS varchar),
         o.quantidade,
         round(COALESCE(NULLIF(telva_mat.custo_medio(o.codigo_material, p_data_base, o.empresa_almoxarifado), 0),
                        o.custo_mercado, 0), 6),
         o.almoxarifado
    FROM posicoes o
   WHERE p_leiaute < '004' OR o.tipo_material = 'M'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_inventario_estoque(varchar, numeric, timestamp) TO telva_user;
