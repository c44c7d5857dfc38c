-- Production and stock control as block K of the EFD reads it: the kind of each order and line,
-- the batches an order produced, the items it produced, the withdrawals of its inputs, the
-- returns of processing by third parties, product transformations and the deboning weighings
-- and carcass quarters of the slaughterhouse.

-- OPERACAO: 'P' production, 'R' reprocessing, 'C' reclassification; PRODUCAO_CONJUNTA 1 joint
-- production; ORIGEM 'M' own plant, 'B' processing by third parties.
ALTER TABLE telva_pcp.tabela_pcp
  ADD COLUMN IF NOT EXISTS operacao varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS producao_conjunta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS origem varchar(1) DEFAULT 'M';

-- TIPO_PROCESSO 'B': the line's work is done by third parties.
ALTER TABLE telva_pcp.linha_producao ADD COLUMN IF NOT EXISTS tipo_processo varchar(1);

-- The cost order of a family names the production orders of its products in block K.
ALTER TABLE telva_mat.familia ADD COLUMN IF NOT EXISTS ordem_custo numeric(6);

-- MOVIMENTACAO_PRODUCAO 'M': the product's production is booked by hand, not by batches.
ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS movimentacao_producao varchar(1);

-- Entry batches of an order: ESPECIE_MOVIMENTO 'PRD' production, 'REP' reprocessing.
CREATE TABLE IF NOT EXISTS telva_pcp.lote_entrada (
  id_lote_entrada      numeric(12) PRIMARY KEY,
  id_tabela_pcp        numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  codigo_produto       varchar(60) NOT NULL,
  especie_movimento    varchar(3) NOT NULL,
  data_producao        timestamp(0) NOT NULL,
  peso                 numeric(15,3) NOT NULL DEFAULT 0,
  quantidade           numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS lote_entrada_ordem ON telva_pcp.lote_entrada (id_tabela_pcp);

-- Items an order produced (processing by third parties).
CREATE TABLE IF NOT EXISTS telva_pcp.item_tabela_pcp (
  id_item_tabela_pcp    numeric(12) PRIMARY KEY,
  id_tabela_pcp         numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  codigo_produto        varchar(60) NOT NULL,
  quantidade_produzida  numeric(15,3) NOT NULL DEFAULT 0
);

-- Withdrawals of inputs from a warehouse for an order's product.
CREATE TABLE IF NOT EXISTS telva_mat.requisicao (
  id_requisicao        numeric(12) PRIMARY KEY,
  id_tabela_pcp        numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  codigo_produto       varchar(60) NOT NULL,
  codigo_almoxarifado  numeric(6) NOT NULL REFERENCES telva_mat.almoxarifado,
  data_atendimento     timestamp(0)
);
CREATE TABLE IF NOT EXISTS telva_mat.item_requisicao (
  id_item_requisicao  numeric(12) PRIMARY KEY,
  id_requisicao       numeric(12) NOT NULL REFERENCES telva_mat.requisicao,
  codigo_material     numeric(12) NOT NULL REFERENCES telva_mat.material,
  quantidade          numeric(15,3) NOT NULL
);

-- Items of entry invoices as the stock received them.
CREATE TABLE IF NOT EXISTS telva_mat.item_entrada (
  sequencial_item_entrada  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL,
  codigo_material          numeric(12) NOT NULL REFERENCES telva_mat.material,
  quantidade               numeric(15,3) NOT NULL,
  aplicacao_direta         numeric(1) NOT NULL DEFAULT 0
);

-- The invoices by which third parties returned what they processed for an order
-- (TIPO_RETORNO 'A': the processed goods).
CREATE TABLE IF NOT EXISTS telva_pcp.tabela_pcp_ret_beneficiamento (
  id_ret_beneficiamento    numeric(12) PRIMARY KEY,
  id_tabela_pcp            numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  sequencial_nota_entrada  numeric(12) NOT NULL,
  tipo_retorno             varchar(1) NOT NULL
);

-- Technical sheets and the substitutes they allow for a material.
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica (
  codigo_produto  varchar(60) PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS telva_pcp.ficha_tecnica_item_sub (
  codigo_produto             varchar(60) NOT NULL REFERENCES telva_pcp.ficha_tecnica,
  codigo_material            numeric(12) NOT NULL REFERENCES telva_mat.material,
  codigo_produto_substituto  varchar(60) NOT NULL,
  PRIMARY KEY (codigo_produto, codigo_material, codigo_produto_substituto)
);

-- Raw-material groups: the products of one group are made from the same raw materials.
CREATE TABLE IF NOT EXISTS telva_pcp.grupo_materia_prima (
  codigo_produto  varchar(60) PRIMARY KEY,
  id_grupo        numeric(10) NOT NULL
);

-- Product transformations: one product turned into another.
CREATE TABLE IF NOT EXISTS telva_pcp.transformacao_produto (
  id_transformacao  numeric(12) PRIMARY KEY,
  codigo_empresa    integer NOT NULL,
  produto_origem    varchar(60) NOT NULL,
  produto_destino   varchar(60) NOT NULL,
  data_fechamento   timestamp(0),
  peso              numeric(15,3) NOT NULL
);

-- Deboning weighings of an order; SOBRA_PRODUCAO 1 marks a leftover batch of the production.
CREATE TABLE IF NOT EXISTS telva_pec.pesagem_desossa (
  id_pesagem_desossa  numeric(12) PRIMARY KEY,
  id_tabela_pcp       numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  codigo_produto      varchar(60) NOT NULL,
  data_pesagem        timestamp(0) NOT NULL,
  peso                numeric(15,3) NOT NULL,
  sobra_producao      numeric(1) NOT NULL DEFAULT 0
);

-- Carcass quarters turned into an entry batch; CODIGO_PRODUTO is the carcass species' product.
CREATE TABLE IF NOT EXISTS telva_pcp.quarteio (
  id_quarteio      numeric(12) PRIMARY KEY,
  id_lote_entrada  numeric(12) NOT NULL REFERENCES telva_pcp.lote_entrada,
  codigo_produto   varchar(60) NOT NULL
);

GRANT SELECT ON telva_pcp.lote_entrada, telva_pcp.item_tabela_pcp, telva_mat.requisicao, telva_mat.item_requisicao,
  telva_mat.item_entrada, telva_pcp.tabela_pcp_ret_beneficiamento, telva_pcp.ficha_tecnica,
  telva_pcp.ficha_tecnica_item_sub, telva_pcp.grupo_materia_prima, telva_pcp.transformacao_produto,
  telva_pec.pesagem_desossa, telva_pcp.quarteio
  TO telva_user;
