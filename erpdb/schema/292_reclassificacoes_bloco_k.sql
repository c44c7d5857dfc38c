-- What turns one item into another in stock besides product transformations, as block K reads
-- it: the components composite items of entry invoices enter stock as, the stock ledger of
-- materials, the batches order items were shipped from, and the production orders of
-- reclassification orders.

-- The products a composite item of an entry invoice enters stock as.
CREATE TABLE IF NOT EXISTS telva_mat.item_entrada_composto (
  id_item_entrada_composto  numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(12) NOT NULL REFERENCES telva_mat.item_entrada,
  codigo_produto            varchar(60) NOT NULL
);
CREATE INDEX IF NOT EXISTS item_entrada_composto_item ON telva_mat.item_entrada_composto (sequencial_item_entrada);

-- Order items and the batches each was shipped from (a batch may be of another product than
-- the item's).
CREATE TABLE IF NOT EXISTS telva_ven.item_pedido (
  sequencial_item_pedido  numeric(12) PRIMARY KEY,
  sequencial_pedido       numeric(12) NOT NULL REFERENCES telva_ven.pedido,
  codigo_produto          varchar(60) NOT NULL,
  quantidade              numeric(15,3)
);
CREATE TABLE IF NOT EXISTS telva_ven.item_pedido_lote (
  id_item_pedido_lote     numeric(12) PRIMARY KEY,
  sequencial_item_pedido  numeric(12) NOT NULL REFERENCES telva_ven.item_pedido,
  codigo_produto          varchar(60) NOT NULL,
  peso                    numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON telva_ven.item_pedido_lote (sequencial_item_pedido);

-- The stock ledger of materials: each entry ('E') or exit ('S') of a material in a warehouse,
-- with what caused it where the registers need it: a component of a composite entry item, an
-- order item, or a cattle settlement (ID_ACERTO) and its slaughter price batch
-- (ID_LOTE_ABATE_PRECO). Those two are keys of the cattle module's tables, kept without a
-- foreign key.
CREATE TABLE IF NOT EXISTS telva_mat.conta_corrente_estoque (
  sequencial_conta_corrente  numeric(12) PRIMARY KEY,
  codigo_material            numeric(12) NOT NULL REFERENCES telva_mat.material,
  codigo_almoxarifado        numeric(6) REFERENCES telva_mat.almoxarifado,
  codigo_produto             varchar(60),
  operacao                   varchar(1) NOT NULL CHECK (operacao IN ('E', 'S')),
  quantidade                 numeric(15,3) NOT NULL,
  data_saldo                 timestamp(0) NOT NULL,
  id_item_entrada_composto   numeric(12) REFERENCES telva_mat.item_entrada_composto,
  sequencial_item_pedido     numeric(12) REFERENCES telva_ven.item_pedido,
  id_acerto                  numeric(12),
  id_lote_abate_preco        numeric(12)
);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_data ON telva_mat.conta_corrente_estoque (data_saldo);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_composto
  ON telva_mat.conta_corrente_estoque (id_item_entrada_composto) WHERE id_item_entrada_composto IS NOT NULL;
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_item_pedido
  ON telva_mat.conta_corrente_estoque (sequencial_item_pedido) WHERE sequencial_item_pedido IS NOT NULL;

-- The production orders of an order: for a reclassification order ('C'), each names a product
-- that is turned into the order's items.
CREATE TABLE IF NOT EXISTS telva_pcp.ordem_producao (
  id_ordem_producao  numeric(12) PRIMARY KEY,
  id_tabela_pcp      numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  codigo_produto     varchar(60) NOT NULL
);
CREATE INDEX IF NOT EXISTS ordem_producao_ordem ON telva_pcp.ordem_producao (id_tabela_pcp);

GRANT SELECT ON telva_mat.item_entrada_composto, telva_ven.item_pedido, telva_ven.item_pedido_lote,
  telva_mat.conta_corrente_estoque, telva_pcp.ordem_producao
  TO telva_user;
