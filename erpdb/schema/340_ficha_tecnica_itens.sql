-- The items of a bill of materials (the recipe of a product, telva_pcp.ficha_tecnica): each a
-- material in a quantity per unit of the product, or a sub-recipe (the recipe of another product,
-- whose items count in its place). TIPO "G" marks an item that is not consumed. The product's net
-- weight turns a quantity in another unit into the product's.
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item       numeric(12) PRIMARY KEY,
  codigo_produto              varchar(60) NOT NULL REFERENCES telva_pcp.ficha_tecnica,
  codigo_material             numeric(12),
  quantidade                  numeric(18,6) NOT NULL DEFAULT 0,
  unidade_medida              varchar(6),
  tipo                        varchar(1),
  codigo_produto_componente   varchar(60) REFERENCES telva_pcp.ficha_tecnica
);
CREATE INDEX IF NOT EXISTS ficha_tecnica_item_produto ON telva_pcp.ficha_tecnica_item (codigo_produto);
ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4);
GRANT SELECT ON telva_pcp.ficha_tecnica_item TO telva_user;
