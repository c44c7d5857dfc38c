-- The item code of a document item in the files of layouts 002 to 004. Layout 004 names an item
-- by its material's type: a rural producer's entry (origin FE) by "E" and its product, a material
-- or service by "M" and its material (by its product where the product's own code begins with
-- "M"), a product by its product; an item without a material by its product, and an entry's by
-- "M" and its product. For an exit the type is that of its product's material, else of its own.
-- Layouts 002 and 003 name it by a fixed prefix: an exit item "P" and its product's code
-- (without a product row, "P", the item's product code, "-" and the item's key), an entry item,
-- and an exit item that names no product, "M" and its material's code (without a material row,
-- "M" and the item's product code).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_cod_item(p_leiaute varchar, p_tipo_documento numeric,
                                                        p_codigo_produto varchar, p_codigo_material numeric,
                                                        p_id_item_nota numeric, p_origem varchar DEFAULT NULL)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_leiaute >= '004' THEN
             CASE WHEN p_tipo_documento = 0 AND p_origem = 'FE' AND x.produto IS NOT NULL
                    THEN CASE WHEN x.produto LIKE 'E%' THEN x.produto ELSE 'E' || x.produto END
                  WHEN x.tipo IN ('M', 'S') AND x.produto LIKE 'M%' THEN x.produto
                  WHEN x.tipo IN ('M', 'S') THEN 'M' || CAST(x.material AS varchar)
                  WHEN x.produto IS NOT NULL THEN x.produto
                  ELSE 'M' || CAST(p_codigo_material AS varchar) END
           WHEN p_tipo_documento = 1 AND x.produto IS NOT NULL THEN
             'P' || COALESCE((SELECT p.codigo_produto FROM telva_ven.produto p WHERE p.codigo_produto = x.produto),
                             x.produto || '-' || CAST(p_id_item_nota AS varchar))
           ELSE
             'M' || COALESCE((SELECT CAST(m.codigo_material AS varchar) FROM telva_mat.material m
                               WHERE m.codigo_material = p_codigo_material), x.produto)
         END AS varchar)
    FROM (SELECT y.produto, COALESCE(y.material_do_produto, p_codigo_material) material,
                 CASE WHEN p_leiaute >= '004'
                      THEN COALESCE((SELECT m.tipo_material FROM telva_mat.material m
                                      WHERE m.codigo_material = y.material_do_produto),
                                    (SELECT m.tipo_material FROM telva_mat.material m
                                      WHERE m.codigo_material = p_codigo_material)) END tipo
            FROM (SELECT NULLIF(trim(p_codigo_produto), '') produto,
                         -- An exit takes the type of its product's material; an entry its own.
                         CASE WHEN p_leiaute >= '004' AND p_tipo_documento = 1
                              THEN (SELECT p.codigo_material FROM telva_ven.produto p
                                     WHERE p.codigo_produto = trim(p_codigo_produto)) END material_do_produto) y) x
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_cod_item(varchar, numeric, varchar, numeric, numeric, varchar)
  TO telva_user;
