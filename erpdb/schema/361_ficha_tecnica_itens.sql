-- The components of a product's technical sheet (telva_pcp.ficha_tecnica): each a material
-- and its quantity per unit produced, or a product whose own sheet is taken in its place
-- (codigo_produto_componente). Register 0210 of the EFD lists them per unit of net weight.
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item      numeric(12) PRIMARY KEY,
  codigo_produto             varchar(60) NOT NULL REFERENCES telva_pcp.ficha_tecnica,
  codigo_material            numeric(12) REFERENCES telva_mat.material,
  quantidade                 numeric(15,6) NOT NULL DEFAULT 0,
  codigo_produto_componente  varchar(60) REFERENCES telva_pcp.ficha_tecnica
);
CREATE INDEX IF NOT EXISTS ficha_tecnica_item_produto ON telva_pcp.ficha_tecnica_item (codigo_produto);

ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3);

GRANT SELECT, INSERT, UPDATE, DELETE ON telva_pcp.ficha_tecnica_item TO telva_user;
