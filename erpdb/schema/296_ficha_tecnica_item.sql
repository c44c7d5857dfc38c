-- The items of a product's technical sheet (telva_pcp.ficha_tecnica, its bill of materials):
-- each a component material in a quantity per unit of the product (in the item's own unit when
-- it has one), with its loss, or a product whose own sheet counts in its place
-- (codigo_produto_componente). TIPO 'G' marks an item that is not consumed. The product's net
-- weight turns a quantity in another unit into one per unit of the product (register 0210).
CREATE SEQUENCE IF NOT EXISTS telva_pcp.seq_ficha_tecnica_item START 1000000;
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item      numeric(12) PRIMARY KEY DEFAULT nextval('telva_pcp.seq_ficha_tecnica_item'),
  codigo_produto             varchar(60) NOT NULL REFERENCES telva_pcp.ficha_tecnica,
  codigo_material            numeric(12) REFERENCES telva_mat.material,
  quantidade                 numeric(18,6) NOT NULL DEFAULT 0,
  unidade_medida             varchar(6),
  tipo                       varchar(1),
  codigo_produto_componente  varchar(60) REFERENCES telva_pcp.ficha_tecnica,
  perda                      numeric(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ficha_tecnica_item_produto ON telva_pcp.ficha_tecnica_item (codigo_produto);

ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,6);

GRANT SELECT, INSERT, UPDATE, DELETE ON telva_pcp.ficha_tecnica_item TO telva_user;
GRANT USAGE ON SEQUENCE telva_pcp.seq_ficha_tecnica_item TO telva_user;
