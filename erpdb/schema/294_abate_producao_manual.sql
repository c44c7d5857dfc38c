-- What block K reads of the slaughterhouse and of the production booked by hand: the cattle
-- species, the slaughter batches of a line and the carcasses weighed in them, the batch
-- parameters that tell which batches and weighings measure a group's yield, the product
-- weighings, and the product stock ledger through which an order item's production is booked.

-- A cattle species: the product its carcasses are and the material its animals are received as.
CREATE TABLE IF NOT EXISTS telva_pec.especie_gado (
  id_especie_gado              numeric(10) PRIMARY KEY,
  descricao                    varchar(60),
  codigo_produto               varchar(60),
  codigo_material_recebimento  numeric(12) REFERENCES telva_mat.material
);

-- A slaughter batch of a line on one day; closed once the closing date and user are filled.
CREATE TABLE IF NOT EXISTS telva_pec.lote_abate (
  id_lote_abate         numeric(12) PRIMARY KEY,
  id_linha_producao     numeric(10) NOT NULL REFERENCES telva_pcp.linha_producao,
  data                  timestamp(0) NOT NULL,
  data_encerramento     timestamp(0),
  usuario_encerramento  varchar(30)
);
CREATE INDEX IF NOT EXISTS lote_abate_data ON telva_pec.lote_abate (data);

-- One carcass weighed in a slaughter batch: its two halves.
CREATE TABLE IF NOT EXISTS telva_pec.carcaca_pesagem (
  id_carcaca_pesagem  numeric(12) PRIMARY KEY,
  id_lote_abate       numeric(12) NOT NULL REFERENCES telva_pec.lote_abate,
  id_especie_gado     numeric(10) NOT NULL REFERENCES telva_pec.especie_gado,
  peso1               numeric(15,3) NOT NULL DEFAULT 0,
  peso2               numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_lote ON telva_pec.carcaca_pesagem (id_lote_abate);

-- Batch parameters: ORIGEM 'M' own production, RENDIMENTO 1 the batch measures the yield.
CREATE TABLE IF NOT EXISTS telva_pcp.parametro_lote (
  id_parametro_lote  numeric(10) PRIMARY KEY,
  descricao          varchar(60),
  origem             varchar(1),
  rendimento         numeric(1) NOT NULL DEFAULT 0
);
ALTER TABLE telva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_parametro_lote numeric(10);

-- A raw-material group (the ID_GRUPO of GRUPO_MATERIA_PRIMA): APURACAO_RENDIMENTO 'P' or empty,
-- its yield is measured on the production weight.
CREATE TABLE IF NOT EXISTS telva_pcp.grupo (
  id_grupo             numeric(10) PRIMARY KEY,
  descricao            varchar(60),
  apuracao_rendimento  varchar(1)
);

-- Products weighed outside any batch, for a company.
CREATE TABLE IF NOT EXISTS telva_pcp.pesagem_produto (
  id_pesagem_produto  numeric(12) PRIMARY KEY,
  codigo_empresa      integer NOT NULL,
  id_parametro_lote   numeric(10) REFERENCES telva_pcp.parametro_lote,
  codigo_produto      varchar(60) NOT NULL,
  data_movimento      timestamp(0) NOT NULL,
  peso                numeric(15,3) NOT NULL
);

-- The product stock ledger: QUANTIDADE in the product's unit of weight, QUANTIDADE2 in pieces.
CREATE TABLE IF NOT EXISTS telva_ven.conta_corrente_produto (
  sequencial_conta_corrente  numeric(12) PRIMARY KEY,
  codigo_produto             varchar(60) NOT NULL,
  data_saldo                 timestamp(0) NOT NULL,
  quantidade                 numeric(15,3) NOT NULL DEFAULT 0,
  quantidade2                numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_corrente_produto_data ON telva_ven.conta_corrente_produto (data_saldo);

-- The ledger row through which the production of an order item was booked by hand.
ALTER TABLE telva_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12);

GRANT USAGE ON SCHEMA telva_pec TO telva_user;
GRANT SELECT ON telva_pec.especie_gado, telva_pec.lote_abate, telva_pec.carcaca_pesagem, telva_pcp.parametro_lote,
  telva_pcp.grupo, telva_pcp.pesagem_produto, telva_ven.conta_corrente_produto
  TO telva_user;
