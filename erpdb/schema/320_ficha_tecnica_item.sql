-- The items of a product's bill of materials (register 0210 of layouts 014 and 015): each
-- component material with its quantity per unit of the product and its loss; items of type 'G'
-- are not components. The product's net weight turns a quantity in another unit into one per
-- unit of the product.
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica_item (
  codigo_produto   varchar(60) NOT NULL REFERENCES telva_pcp.ficha_tecnica,
  codigo_material  numeric(12) NOT NULL REFERENCES telva_mat.material,
  quantidade       numeric(15,6) NOT NULL,
  perda            numeric(15,4) NOT NULL DEFAULT 0,
  tipo             varchar(1),
  PRIMARY KEY (codigo_produto, codigo_material)
);
GRANT SELECT ON telva_pcp.ficha_tecnica_item TO telva_user;
ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,6);
