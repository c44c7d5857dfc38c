-- Materials, products, units and stock: what block 0 lists as items and units (0190, 0200,
-- 0205, 0220) and what the inventory of block H counts and values.

-- Units of measure.
CREATE TABLE IF NOT EXISTS telva_mat.unidade_medida (
  unidade_medida  varchar(6) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);

-- Item types of the ERP and their EFD code (0200 TIPO_ITEM).
CREATE TABLE IF NOT EXISTS telva_mat.tipo_item (
  codigo_tipo_item  numeric(6) PRIMARY KEY,
  descricao         varchar(60),
  codigo_tipo_efd   varchar(2)
);

-- Material families; only families with IMPRIME_INVENTARIO 1 reach the inventory.
CREATE TABLE IF NOT EXISTS telva_mat.familia (
  codigo_familia      numeric(6) PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  imprime_inventario  numeric(1) NOT NULL DEFAULT 1
);

-- NCM classes of materials and products.
CREATE TABLE IF NOT EXISTS telva_mat.classificacao_fiscal (
  id_classificacao_fiscal  numeric(10) PRIMARY KEY,
  ncm                      varchar(10),
  ex_ipi                   varchar(3),
  codigo_genero            varchar(2),
  cest                     varchar(9)
);

-- Materials: "P" a product's material (its principal product in CODIGO_PRODUTO), "M" a
-- material bought and kept, "S" a service. SITUACAO "A" active, "B" blocked (inactive).
CREATE TABLE IF NOT EXISTS telva_mat.material (
  codigo_material          numeric(12) PRIMARY KEY,
  nome                     varchar(200) NOT NULL,
  tipo_material            varchar(1) NOT NULL DEFAULT 'M' CHECK (tipo_material IN ('P', 'M', 'S')),
  codigo_produto           varchar(60),
  unidade_medida           varchar(6) REFERENCES telva_mat.unidade_medida,
  codigo_familia           numeric(6) REFERENCES telva_mat.familia,
  codigo_tipo_item         numeric(6) REFERENCES telva_mat.tipo_item,
  id_classificacao_fiscal  numeric(10) REFERENCES telva_mat.classificacao_fiscal,
  codigo_barra             varchar(20),
  -- "UI" internal barcodes are not GTINs and never reach the file.
  padrao_codigo_barra      varchar(2),
  aplicacao_direta         numeric(1) NOT NULL DEFAULT 0,
  situacao                 varchar(1),
  custo_mercado            numeric,
  aliquota_icms_interna    numeric(7,4),
  data_criacao             timestamp(0)
);

-- Products of the sales module.
CREATE TABLE IF NOT EXISTS telva_ven.produto (
  codigo_produto           varchar(60) PRIMARY KEY,
  descricao                varchar(200) NOT NULL,
  codigo_material          numeric(12) REFERENCES telva_mat.material,
  unidade_medida           varchar(6) REFERENCES telva_mat.unidade_medida,
  id_classificacao_fiscal  numeric(10) REFERENCES telva_mat.classificacao_fiscal,
  codigo_barra             varchar(20),
  data_criacao             timestamp(0)
);
CREATE INDEX IF NOT EXISTS produto_material ON telva_ven.produto (codigo_material);

-- Unit conversions of a material: one unit of UNIDADE_MEDIDA is FATOR units of the
-- material's own unit.
CREATE TABLE IF NOT EXISTS telva_mat.conversao_unidade (
  codigo_material  numeric(12) NOT NULL REFERENCES telva_mat.material,
  unidade_medida   varchar(6) NOT NULL REFERENCES telva_mat.unidade_medida,
  fator            numeric(15,6),
  PRIMARY KEY (codigo_material, unidade_medida)
);

-- Operation natures (CFOP) and their names.
CREATE TABLE IF NOT EXISTS telva_mat.natureza_operacao (
  cfop       varchar(4) PRIMARY KEY,
  descricao  varchar(200) NOT NULL
);

-- Warehouses of a company: TERCEIROS is the EFD ownership (0 own stock, 1 own stock held by
-- the related entity, 2 the related entity's stock held by the company).
CREATE TABLE IF NOT EXISTS telva_mat.almoxarifado (
  codigo_almoxarifado      numeric(6) PRIMARY KEY,
  codigo_empresa           integer NOT NULL,
  descricao                varchar(60) NOT NULL,
  terceiros                numeric(1),
  id_entidade_relacionada  numeric(12) REFERENCES telva_ven.entidade
);

-- Stock movements per material and warehouse (entries positive, exits negative) with the
-- unit cost of the movement; the stock at a date is the sum up to that date.
CREATE TABLE IF NOT EXISTS telva_mat.estoque (
  id_estoque           numeric(12) PRIMARY KEY,
  codigo_material      numeric(12) NOT NULL REFERENCES telva_mat.material,
  codigo_almoxarifado  numeric(6) NOT NULL REFERENCES telva_mat.almoxarifado,
  data_movimento       timestamp(0) NOT NULL,
  quantidade           numeric(15,4) NOT NULL,
  custo_unitario       numeric
);
CREATE INDEX IF NOT EXISTS estoque_material ON telva_mat.estoque (codigo_material, codigo_almoxarifado, data_movimento);

-- Product cost of the production module per date (valuation "Custo do Produto").
CREATE TABLE IF NOT EXISTS telva_pcp.custo_produto (
  codigo_produto  varchar(60) NOT NULL,
  data_custo      timestamp(0) NOT NULL,
  custo           numeric NOT NULL,
  PRIMARY KEY (codigo_produto, data_custo)
);

-- Prices of a price table per product and date (valuation "Tabela Preço Estoque").
CREATE TABLE IF NOT EXISTS telva_ven.item_tabela_preco (
  sequencial_tabela_preco  numeric(10) NOT NULL REFERENCES telva_ven.tabela_preco,
  codigo_produto           varchar(60) NOT NULL,
  data_vigencia            timestamp(0) NOT NULL,
  preco                    numeric NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, codigo_produto, data_vigencia)
);

-- The company's registrations as tax substitute in other states (0015).
CREATE TABLE IF NOT EXISTS telva_fis.substituto_tributario (
  codigo_empresa      integer NOT NULL,
  uf                  varchar(2) NOT NULL,
  inscricao_estadual  varchar(20) NOT NULL,
  PRIMARY KEY (codigo_empresa, uf)
);

-- Changes of registers logged by the ERP: a product's descriptions and a material's name
-- (0205, the former descriptions of an item).
CREATE TABLE IF NOT EXISTS telva.parametro_log (
  id_parametro_log  numeric(12) PRIMARY KEY,
  tabela            varchar(60) NOT NULL,
  campo             varchar(60) NOT NULL,
  chave             varchar(60) NOT NULL,
  valor_anterior    varchar(4000),
  valor_novo        varchar(4000),
  data              timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS parametro_log_chave ON telva.parametro_log (tabela, chave, data);

-- Columns of the documents that block 0 reads.
ALTER TABLE telva_nfe.item_nota ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);

GRANT SELECT ON telva_mat.unidade_medida, telva_mat.tipo_item, telva_mat.familia, telva_mat.classificacao_fiscal,
  telva_mat.material, telva_ven.produto, telva_mat.conversao_unidade, telva_mat.natureza_operacao,
  telva_mat.almoxarifado, telva_mat.estoque, telva_pcp.custo_produto, telva_ven.item_tabela_preco,
  telva_fis.substituto_tributario, telva.parametro_log
  TO telva_user;
