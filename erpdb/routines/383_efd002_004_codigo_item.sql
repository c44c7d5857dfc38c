-- The item code of a document item in the files of layouts 002 to 004. Layout 004 names an item
-- by its product, else by "M" and its material. Layouts 002 and 003 name it by a fixed prefix:
-- an exit item "P" and its product's code (without a product row, "P", the item's product code,
-- "-" and the item's key), an entry item, and an exit item that names no product, "M" and its
-- material's code (without a material row, "M" and the item's product code).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_cod_item(p_leiaute varchar, p_tipo_documento numeric,
                                                        p_codigo_produto varchar, p_codigo_material numeric,
                                                        p_id_item_nota numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_leiaute >= '004' THEN COALESCE(NULLIF(trim(p_codigo_produto), ''), 'M' || CAST(p_codigo_material AS varchar))
           WHEN p_tipo_documento = 1 AND NULLIF(trim(p_codigo_produto), '') IS NOT NULL THEN
             'P' || COALESCE((SELECT p.codigo_produto FROM telva_ven.produto p WHERE p.codigo_produto = trim(p_codigo_produto)),
                             trim(p_codigo_produto) || '-' || CAST(p_id_item_nota AS varchar))
           ELSE
             'M' || COALESCE((SELECT CAST(m.codigo_material AS varchar) FROM telva_mat.material m
                               WHERE m.codigo_material = p_codigo_material), trim(p_codigo_produto))
         END AS varchar)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_cod_item(varchar, numeric, varchar, numeric, numeric) TO telva_user;
